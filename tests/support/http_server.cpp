/*
 * A loopback HTTP server on its own thread for tests. It listens on a port the kernel picks, takes
 * one connection at a time, records each request read, and replies by mode or by a path route. The
 * mode, answer and routes sit under mutex_, and serve copies them for each connection, so a change
 * applies from the next connection on. Every wait polls in 50 ms steps and checks stopping_, which
 * lets the destructor join within about 50 ms.
 */
#include "support/http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>

namespace harness {

namespace {

// Port 0 lets the kernel choose a free port; getsockname then reads the chosen one back into port.
int listenOn(int& port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) throw std::runtime_error("test server: no socket");
  const int yes = 1;
  ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 8) != 0) {
    ::close(fd);
    throw std::runtime_error("test server: cannot listen");
  }
  socklen_t length = sizeof address;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  port = ntohs(address.sin_port);
  return fd;
}

// Waits up to ms for the socket to become readable.
bool readable(int fd, int ms) {
  pollfd p{fd, POLLIN, 0};
  return ::poll(&p, 1, ms) > 0;
}

bool sendAll(int fd, const std::string& bytes) {
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    // MSG_NOSIGNAL makes a write to a closed peer return an error instead of raising SIGPIPE; any
    // failure or zero write returns false.
    const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return false;
    sent += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

HttpServer::HttpServer() {
  listener_ = listenOn(port_);
  thread_ = std::thread([this] { serve(); });
}

HttpServer::~HttpServer() {
  // Set before the join so that serve's loop, which checks it every 50 ms, can end.
  stopping_ = true;
  thread_.join();
  ::close(listener_);
}

std::string HttpServer::url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void HttpServer::answer(const std::string& bytes) {
  std::lock_guard lock(mutex_);
  // Setting an answer also switches the mode to Answer.
  mode_ = Mode::Answer;
  answer_ = bytes;
}

void HttpServer::answerPath(const std::string& path, const std::string& bytes) {
  std::lock_guard lock(mutex_);
  // Routes accumulate, and when several match, the last one added wins because serve keeps
  // overwriting.
  routes_.emplace_back(path, bytes);
}

void HttpServer::setMode(Mode mode) {
  std::lock_guard lock(mutex_);
  mode_ = mode;
}

std::vector<std::string> HttpServer::requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

// Returns a port that was just listened on and closed, so nothing is listening on it.
int HttpServer::closedPort() {
  int port = 0;
  ::close(listenOn(port));
  return port;
}

std::string HttpServer::readRequest(int fd) {
  std::string bytes;
  // Unknown until the blank line after the headers arrives; then it becomes the header length plus
  // Content-Length. Headers ending at 100 with Content-Length 20 give 100 + 4 + 20 = 124 bytes.
  std::size_t wanted = std::string::npos;
  char buffer[4096];
  while (!stopping_ && bytes.size() < wanted) {
    // A quiet socket loops back to check stopping_ rather than block.
    if (!readable(fd, 50)) continue;
    const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
    if (n <= 0) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
    const std::size_t end = bytes.find("\r\n\r\n");
    if (wanted == std::string::npos && end != std::string::npos) {
      std::size_t length = 0;
      const std::size_t at = bytes.find("Content-Length: ");
      // Only a Content-Length header inside the headers counts, matched with exactly this case and
      // spacing.
      if (at != std::string::npos && at < end) length = std::stoul(bytes.substr(at + 16));
      wanted = end + 4 + length;
    }
  }
  return bytes;
}

void HttpServer::serve() {
  while (!stopping_) {
    if (!readable(listener_, 50)) continue;
    const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    Mode mode;
    std::string answer;
    std::vector<std::pair<std::string, std::string>> routes;
    {
      std::lock_guard lock(mutex_);
      mode = mode_;
      answer = answer_;
      routes = routes_;
    }
    // CloseAtOnce with no routes closes without reading. With routes the request must be read,
    // because a matching route turns the reply into an answer.
    if (mode != Mode::CloseAtOnce || !routes.empty()) {
      std::string request = readRequest(fd);
      // The request line's target: "METHOD target HTTP/x".
      const std::size_t from = request.find(' ');
      const std::size_t to = request.find(' ', from == std::string::npos ? 0 : from + 1);
      const std::string target =
          from == std::string::npos || to == std::string::npos ? "" : request.substr(from + 1, to - from - 1);
      for (const auto& [path, bytes] : routes) {
        // Routes match by suffix: path /file.txt matches target /data/file.txt.
        if (target.size() >= path.size() && target.compare(target.size() - path.size(), path.size(), path) == 0) {
          mode = Mode::Answer;
          answer = bytes;
        }
      }
      std::lock_guard lock(mutex_);
      requests_.push_back(std::move(request));
    }
    switch (mode) {
      case Mode::Answer:
        sendAll(fd, answer);
        break;
      case Mode::Silent:
        // Silent holds the connection until the client sends or closes, or the server stops.
        while (!stopping_ && !readable(fd, 50)) {
        }
        break;
      case Mode::Endless: {
        const std::string chunk(16384, 'x');
        if (sendAll(fd, "HTTP/1.0 200 OK\r\n\r\n")) {
          // Endless sends 16 KiB chunks until a send fails or the server stops.
          while (!stopping_ && sendAll(fd, chunk)) {
          }
        }
        break;
      }
      case Mode::CloseAtOnce:
        break;
      case Mode::Trickle:
        if (sendAll(fd, "HTTP/1.0 200 OK\r\n\r\n")) {
          while (!stopping_ && sendAll(fd, "x")) {
            // Trickle sends one byte at a time and stops once the socket becomes readable.
            if (readable(fd, 50)) break;  // the client went
          }
        }
        break;
    }
    ::close(fd);
  }
}

// A complete HTTP/1.0 response whose Content-Length matches the body, always with the reason text
// "Answer".
std::string httpAnswer(int status, const std::string& body) {
  return "HTTP/1.0 " + std::to_string(status) + " Answer\r\nContent-Type: text/plain\r\nContent-Length: " +
         std::to_string(body.size()) + "\r\n\r\n" + body;
}

}  // namespace harness
