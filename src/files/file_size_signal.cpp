#include "files/file_size_signal.h"

#include <csignal>

namespace tamrel {

namespace {

// The write that raised the signal fails with EFBIG once this returns.
void FileSizeLimitReached(int /*signal*/) {}

}  // namespace

void MakeFileSizeLimitAWriteError() {
#if defined(SIGXFSZ)
  struct sigaction now {};
  if (::sigaction(SIGXFSZ, nullptr, &now) != 0) return;
  if ((now.sa_flags & SA_SIGINFO) != 0 || now.sa_handler != SIG_DFL) return;
  struct sigaction caught {};
  caught.sa_handler = FileSizeLimitReached;
  caught.sa_flags = SA_RESTART;
  sigemptyset(&caught.sa_mask);
  ::sigaction(SIGXFSZ, &caught, nullptr);
#endif
}

}  // namespace tamrel
