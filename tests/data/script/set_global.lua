-- Leaves a global for the scripts that follow in the same list.
shared_value = 42
