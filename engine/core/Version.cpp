namespace engine {
const char* versionString() { return "0.1"; }
}  // namespace engine
