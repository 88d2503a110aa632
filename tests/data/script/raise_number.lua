-- Level 0: no position is added to the value.
error(12, 0)
