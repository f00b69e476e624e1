namespace sim {
int placeholder() { return 0; }
}  // namespace sim
