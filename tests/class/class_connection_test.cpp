#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

#include "tests/class/class_server_fixture.h"
#include "tests/support/temp_folder.h"

namespace {

// A TCP port that takes connections into its backlog and never says a word: a server that
// hangs, or a firewall that lets the handshake through.
class SilentPort {
  public:
    SilentPort() : m_socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(m_socket, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::listen(m_socket, 8) != 0 ||
            ::getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            throw std::runtime_error("cannot listen on the loopback");
        }
        m_port = ntohs(address.sin_port);
    }
    ~SilentPort() { ::close(m_socket); }
    // One socket, closed once.
    SilentPort(const SilentPort&) = delete;
    SilentPort& operator=(const SilentPort&) = delete;

    int Port() const { return m_port; }

  private:
    int m_socket;
    int m_port = 0;
};

TEST(ConnectionTest, NoServerIsAConnectionFailureWithLibpqsReason) {
    TempFolder empty;
    SilentPort silent;
    const struct {
        const char* name;
        std::string conninfo;
        const char* reason;
    } cases[] = {
        {"a socket folder without a server", "host=" + empty.Path().string() + " dbname=x",
         "No such file"},
        {"a folder that is not there", "host=/nonexistent/wendrake dbname=x", "No such file"},
        {"a server that never answers",
         "host=127.0.0.1 port=" + std::to_string(silent.Port()) + " dbname=x", "timeout"},
        {"a malformed connection string", "host='unterminated", "unterminated"},
    };
    for (const auto& row : cases) {
        const auto start = std::chrono::steady_clock::now();
        CClassConnection connection = CClassConnection::Open(row.conninfo, 2);
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_EQ(connection.OpenError().kind, ClassErrorKind::Connection) << row.name;
        EXPECT_NE(connection.OpenError().message.find(row.reason), std::string::npos)
            << row.name << ": " << connection.OpenError().message;
        // Bounded by the timeout of two seconds, not by the kernel's minutes of retries.
        EXPECT_LT(took, std::chrono::seconds(20)) << row.name;
        EXPECT_EQ(connection.Execute("SELECT 1").kind, ClassErrorKind::Connection) << row.name;
    }
}

TEST(ConnectionTest, ATimeoutInTheStringWinsOverOurs) {
    SilentPort silent;
    const auto start = std::chrono::steady_clock::now();
    CClassConnection connection = CClassConnection::Open(
        "host=127.0.0.1 port=" + std::to_string(silent.Port()) + " connect_timeout=2", 600);
    EXPECT_EQ(connection.OpenError().kind, ClassErrorKind::Connection);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(60));
}

class LoginTest : public ClassServerTest {};

TEST_F(LoginTest, ARefusedLoginIsAnAuthenticationFailure) {
    ASSERT_FALSE(AddClass(*m_admin, "1-A"));
    CClassConnection pupil = Pupil("1-A", "taro");
    ASSERT_TRUE(pupil.IsOpen());
    const std::pair<const char*, std::string> cases[] = {
        {"a wrong password", m_server->ConnInfo("taro") + " password=wrong"},
        {"no password", m_server->ConnInfo("taro") + " passfile=/nonexistent"},
        {"an unknown role", m_server->ConnInfo("nobody-here") + " password=x"},
    };
    for (const auto& [name, conninfo] : cases) {
        CClassConnection connection = CClassConnection::Open(conninfo);
        EXPECT_EQ(connection.OpenError().kind, ClassErrorKind::Authentication)
            << name << ": " << connection.OpenError().message;
    }
}

}  // namespace
