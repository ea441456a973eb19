#include "tests/reliability/support/refusals.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/support/unprivileged_user.h"

bool AsAnotherUser(const std::filesystem::path& folder) {
    if (::chmod(folder.c_str(), 0755) != 0) {
        return false;
    }
    if (::geteuid() == 0) {
        return ::setgid(kUnprivilegedId) == 0 && ::setuid(kUnprivilegedId) == 0;
    }
    return ::chmod(folder.c_str(), 0555) == 0;
}

bool WithFileSizeLimit(const std::filesystem::path&) {
    // Files may not grow past one byte; the write fails instead of the signal killing the
    // program.
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{1, 1};
    return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

void PrintTo(const Refusal& refusal, std::ostream* out) {
    *out << refusal.name;
}
