-- Every engine offers bit and lfs both as globals and through require.
assert(type(bit) == "table" and require("bit") == bit, "bit")
assert(bit.bits == 32, "bit.bits")
assert(type(lfs) == "table" and require("lfs") == lfs, "lfs")
assert(lfs.attributes(QRINGetOutputFile()) == nil, "no output yet")
for _, name in ipairs({ "string", "table", "math", "io", "os", "debug", "package" }) do
  assert(type(_G[name]) == "table", name)
end
local out = assert(io.open(QRINGetOutputFile(), "w"))
out:write(string.format("%08x", bit.band(bit.lshift(0x3, 4), 0xff)))
out:close()
assert(lfs.attributes(QRINGetOutputFile(), "mode") == "file", "output written")
