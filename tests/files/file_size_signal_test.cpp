// A write past the file-size limit is an ordinary write error in the
// program, and a program it starts finds SIGXFSZ at its default action, as
// it would when started from anywhere else.

#include "files/file_size_signal.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "child_process.h"
#include "project_test_support.h"

namespace tamrel {
namespace {

// The signals a program started now ignores, as the system shows them
// (SigIgn in /proc/<pid>/status), read by the started program itself.
std::optional<unsigned long long> IgnoredInAStartedProgram() {
  std::FILE* out = ::popen("exec grep '^SigIgn:' /proc/self/status", "r");
  if (out == nullptr) return std::nullopt;
  char line[128] = {};
  const bool read = std::fgets(line, sizeof line, out) != nullptr;
  ::pclose(out);
  if (!read) return std::nullopt;
  return std::strtoull(line + 7, nullptr, 16);
}

TEST(FileSizeSignal, AWritePastTheLimitFailsAndAStartedProgramFindsTheDefaultAction) {
  testing::TempDir dir;
  const std::string path = dir.File("big");
  const int outcome = testing::RunUnderFileSizeLimit(4096, false, [&] {
    MakeFileSizeLimitAWriteError();
    MakeFileSizeLimitAWriteError();  // a second call changes nothing
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return int{testing::kCannotTest};
    const std::string bytes(8192, 'x');
    const ssize_t first = ::write(fd, bytes.data(), bytes.size());  // up to the limit
    const ssize_t second = ::write(fd, bytes.data(), bytes.size());
    const int error = errno;
    ::close(fd);
    if (first != 4096 || second != -1 || error != EFBIG) return int{testing::kUnexpected};
    const auto ignored = IgnoredInAStartedProgram();
    if (!ignored) return int{testing::kCannotTest};
    return (*ignored & (1ULL << (SIGXFSZ - 1))) == 0 ? int{testing::kAsExpected}
                                                     : int{testing::kUnexpected};
  });
  EXPECT_EQ(outcome, testing::kAsExpected);
}

// A signal ignored by whoever started the program stays ignored, and is
// handed on as it was.
TEST(FileSizeSignal, ASignalIgnoredByWhoeverStartedTheProgramStaysSo) {
  const int outcome = testing::RunInChild([] {
    if (std::signal(SIGXFSZ, SIG_IGN) == SIG_ERR) return int{testing::kCannotTest};
    MakeFileSizeLimitAWriteError();
    struct sigaction now {};
    if (::sigaction(SIGXFSZ, nullptr, &now) != 0 || now.sa_handler != SIG_IGN) {
      return int{testing::kUnexpected};
    }
    const auto ignored = IgnoredInAStartedProgram();
    if (!ignored) return int{testing::kCannotTest};
    return (*ignored & (1ULL << (SIGXFSZ - 1))) != 0 ? int{testing::kAsExpected}
                                                     : int{testing::kUnexpected};
  });
  EXPECT_EQ(outcome, testing::kAsExpected);
}

}  // namespace
}  // namespace tamrel
