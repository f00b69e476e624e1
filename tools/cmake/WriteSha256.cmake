# cmake -DINPUT=<file> -DOUTPUT=<file> -P WriteSha256.cmake
# Writes the SHA-256 of INPUT, in hex, as the only line of OUTPUT: the value
# the game's expected-pack-checksum setting takes.
file(SHA256 "${INPUT}" digest)
file(WRITE "${OUTPUT}" "${digest}\n")
