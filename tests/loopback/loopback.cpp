/*
 * Starts the server as a child process and talks to it over blocking sockets. ServerProcess learns
 * the port from the first line that the child prints; TcpClient sends raw bytes or whole HTTP
 * requests to that port, and WebSocketClient builds its frames on top of TcpClient. Reads ask for
 * exactly the bytes that the protocol says are next, so nothing is buffered between calls. Failed
 * socket calls and time-outs surface as exceptions through check().
 */
#include "loopback/loopback.h"

#include "loopback/folders.h"
#include "rules/text.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/tcp.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>

#include <csignal>
#include <system_error>

namespace kelvaro::server {
namespace {

// Limits each blocking send or receive, in seconds, not a whole exchange.
constexpr timeval patience{.tv_sec = 60};

void check(bool succeeded, const char* what)
{
    if (!succeeded)
        throw std::system_error(errno, std::generic_category(), what);
}

// The cast to unsigned char keeps bytes from 0x80 up from turning negative. The bytes 0x03 0xE8
// give 3 * 256 + 232 = 1000, and no bytes give 0.
std::size_t bigEndian(std::string_view bytes)
{
    std::size_t number = 0;
    for (const char byte : bytes)
        number = number << 8U | static_cast<unsigned char>(byte);
    return number;
}

// Ends at a newline, at the end of the stream or on an error, so a child that dies early gives a
// short or empty line instead of blocking.
std::string readLine(const Descriptor& input)
{
    std::string line;
    for (char c = 0; ::read(input.number(), &c, 1) == 1 && c != '\n';)
        line += c;
    return line;
}

} // namespace

ServerProcess::ServerProcess(const std::string& dataFolder, std::vector<std::string> flags,
                             rlim_t descriptors)
{
    // Port 0 lets the system pick a free port. The arguments below point into these strings, so
    // flags must not change between here and execv.
    flags.insert(flags.begin(),
                 {programFolder() + "/kelvaro-server", "--listen", "127.0.0.1:0", "--data", dataFolder});
    std::vector<char*> arguments;
    for (std::string& flag : flags)
        arguments.push_back(flag.data());
    arguments.push_back(nullptr);

    // O_CLOEXEC closes both ends in the new program; the copy that dup2 puts on standard output
    // does not inherit the flag and stays open.
    std::array<int, 2> ends{};
    check(pipe2(ends.data(), O_CLOEXEC) == 0, "pipe");
    const Descriptor output(ends[0]);
    pid_ = fork();
    if (pid_ == 0) {
        // Has the child killed when the thread that forked it ends, so that a crashed test leaves
        // no server behind.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(ends[1], STDOUT_FILENO);
        if (descriptors > 0) {
            const rlimit limit{descriptors, descriptors};
            setrlimit(RLIMIT_NOFILE, &limit);
        }
        execv(arguments[0], arguments.data());
        // Reached only if execv fails. _exit skips the exit handlers and buffers copied from the
        // parent, and the closed pipe then tells the parent that the start failed.
        _exit(EXIT_FAILURE);
    }
    ::close(ends[1]);
    check(pid_ > 0, "fork");

    constexpr std::string_view greeting = "listening on http://127.0.0.1:";
    const std::string line = readLine(output);
    if (!line.starts_with(greeting)) {
        // A constructor that throws gets no destructor call, so the child has to be ended and
        // reaped here.
        stop(SIGKILL);
        throw std::runtime_error("the server did not start");
    }
    port_ = static_cast<std::uint16_t>(std::stoi(line.substr(greeting.size())));
}

ServerProcess::~ServerProcess()
{
    if (pid_ > 0)
        stop(SIGKILL);
}

// Blocks until the child has exited, so the signal must be one that ends it. Setting pid_ to 0
// tells the destructor that nothing is left to stop.
int ServerProcess::stop(int signal)
{
    int status = 0;
    kill(pid_, signal);
    waitpid(std::exchange(pid_, 0), &status, 0);
    return status;
}

TcpClient::TcpClient(std::uint16_t port, const std::string& from, int receiveBuffer)
    : socket_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
{
    // Must come before connect, because the window scaling that depends on the buffer size is
    // settled during the TCP handshake.
    if (receiveBuffer > 0)
        setsockopt(descriptor(), SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    if (!from.empty()) {
        sockaddr_in local{.sin_family = AF_INET};
        check(inet_pton(AF_INET, from.c_str(), &local.sin_addr) == 1, "address");
        check(bind(descriptor(), reinterpret_cast<const sockaddr*>(&local), sizeof local) == 0, "bind");
    }
    const sockaddr_in address{
        .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    check(connect(descriptor(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0, "connect");
    const int on = 1;
    setsockopt(descriptor(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    setsockopt(descriptor(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    setsockopt(descriptor(), SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
}

void TcpClient::write(std::string_view bytes)
{
    // MSG_NOSIGNAL turns a write to a closed connection into an error that check() throws, where
    // SIGPIPE would end the test program.
    check(::send(descriptor(), bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes), "send");
}

// Takes no more from the socket than was asked for, so that polling the descriptor tells the truth.
std::string TcpClient::read(std::size_t count)
{
    std::string bytes(count, '\0');
    check(count == 0 || recv(descriptor(), bytes.data(), count, MSG_WAITALL) == std::ssize(bytes), "receive");
    return bytes;
}

HttpResponse TcpClient::readResponse()
{
    // Reads byte by byte to stop exactly at the blank line. What follows is the body or, after an
    // upgrade, the first WebSocket frame, and must stay in the socket.
    std::string head;
    while (!head.ends_with("\r\n\r\n"))
        head += read(1);
    // Matches names in lower case, so header values come out in lower case too. The 4 counts the
    // line break before the name and the colon and space after it: for content-length, the value
    // starts 14 + 4 = 18 characters after the match.
    const auto header = [head = lowerAscii(head)](const std::string& name) {
        const std::size_t start = head.find("\r\n" + name + ": ");
        const std::size_t value = start + name.size() + 4;
        return start == std::string::npos ? "" : head.substr(value, head.find('\r', value) - value);
    };
    // Without a content-length the body is taken as empty, as for the 101 reply to an upgrade.
    return {std::stoi(split(head).at(1)), header("content-type"),
            read(parseWholeNumber(header("content-length")).value_or(0))};
}

HttpResponse TcpClient::request(std::string_view method, const std::string& target, const std::string& token,
                                const std::string& body)
{
    write(std::string(method) + " " + target + " HTTP/1.1\r\nHost: localhost\r\nAuthorization: Token " +
          token + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body);
    return readResponse();
}

WebSocketClient::WebSocketClient(std::uint16_t port, const std::string& channel, const std::string& token)
    : tcp_(port), channel_(channel)
{
    tcp_.write("GET " + channelsTarget() +
               " HTTP/1.1\r\nHost: localhost\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
               "Sec-WebSocket-Version: 13\r\nSec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\n\r\n");
    if (tcp_.readResponse().status != 101)
        throw std::runtime_error("the handshake was refused");
    // The order is fixed: the subscription is signed over the socket id, which is known only once
    // the connection event has arrived.
    send(subscribeFrame(await(events::connectionEstablished).socket_id, channel, token));
    await(events::subscriptionSucceeded);
}

void WebSocketClient::send(std::string_view payload, Opcode opcode)
{
    tcp_.write(frame(payload, opcode));
}

std::string WebSocketClient::frame(std::string_view payload, Opcode opcode)
{
    constexpr unsigned top = 0x80;
    constexpr unsigned twoByteLength = 126;
    const std::size_t size = payload.size();
    // The top bit marks the frame as complete; in the length byte the same bit announces a mask. A
    // 5-byte text starts with 0x81 0x85, while one of 300 bytes starts with 0x81 0xFE 0x01 0x2C,
    // as 300 = 1 * 256 + 44.
    std::string frame{static_cast<char>(top | static_cast<unsigned>(opcode))};
    if (size < twoByteLength)
        frame += static_cast<char>(top | size);
    else
        frame +=
            {static_cast<char>(top | twoByteLength), static_cast<char>(size >> 8U), static_cast<char>(size)};
    frame.append(4, '\0'); // a mask that changes nothing
    return frame.append(payload);
}

WebSocketClient::Message WebSocketClient::receive()
{
    // Takes both header bytes as one number: 0x8105 gives opcode 1 and size 5. A size of 126 or
    // 127 means that the real length follows in 2 or 8 bytes. No mask is read, since servers send
    // their frames unmasked.
    const std::size_t head = bigEndian(tcp_.read(2));
    std::size_t size = head & 0x7FU;
    if (size >= 126)
        size = bigEndian(tcp_.read(size == 126 ? 2 : 8));
    Message message{static_cast<Opcode>(head >> 8U & 0x0FU), tcp_.read(size)};
    if (message.opcode == Opcode::ping)
        send(message.payload, Opcode::pong);
    return message;
}

int WebSocketClient::awaitCloseCode()
{
    for (;;) {
        // Drops the frames that come before the close frame. A close frame without a code gives 0.
        if (const Message message = receive(); message.opcode == Opcode::close)
            return static_cast<int>(bigEndian(message.payload.substr(0, 2)));
    }
}

std::string WebSocketClient::awaitData(std::string_view event)
{
    for (;;) {
        // Frames that do not decode or carry another event are lost to later calls, so await
        // events in the order in which they arrive. Pings are still answered along the way, by
        // receive().
        if (const auto frame = decodeFrame(receive().payload); frame && frame->event == event)
            return frame->data;
    }
}

} // namespace kelvaro::server
