// A sound server that never works, on the Unix socket given. It accepts every client and then
// either never reads or answers (--silent: the client hangs) or hangs up at once (--closing:
// the client fails at once). Prints "listening" once clients can connect and "accepted" for
// each client. Runs until killed.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <vector>

int main(int argc, char** argv) {
    const bool valid =
        argc == 3 &&
        (std::strcmp(argv[1], "--silent") == 0 || std::strcmp(argv[1], "--closing") == 0) &&
        std::strlen(argv[2]) < sizeof(sockaddr_un{}.sun_path);
    if (!valid) {
        std::fprintf(stderr, "usage: %s --silent|--closing SOCKET_PATH\n", argv[0]);
        return 2;
    }
    const bool silent = std::strcmp(argv[1], "--silent") == 0;
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, argv[2]);
    if (listener < 0 || bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) < 0 ||
        listen(listener, 16) < 0) {
        std::perror(argv[2]);
        return 1;
    }
    std::printf("listening\n");
    std::fflush(stdout);
    // Silent clients stay connected, so each waits for an answer instead of seeing an end.
    std::vector<int> clients;
    for (;;) {
        const int client = accept(listener, nullptr, nullptr);
        if (client < 0) {
            continue;
        }
        std::printf("accepted\n");
        std::fflush(stdout);
        if (silent) {
            clients.push_back(client);
        } else {
            close(client);
        }
    }
}
