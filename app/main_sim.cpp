// The windowed game; filled in once the scenes exist.
int main() { return 0; }
