-- The second line is not Lua.
local x = = 1
