// The linking operations are this program's library; the form that drives them is built
// on top of it.
int main() { return 0; }
