// The linking operations live in the shared layer; the form that drives them is built on top
// of them.
#include "programs/VEK00106/BuildSide.h"

int main() {
  vek::VEK00106::TakeBuildSide();
  return 0;
}
