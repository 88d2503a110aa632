-- Fails on line 3 with a plain text.
local unused = 1
error("x")
