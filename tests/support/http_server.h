#pragma once
// A one-connection-at-a-time HTTP server on 127.0.0.1 for the network tests. It keeps the
// bytes of every request it read and answers each the way the test chose.

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace harness {

class HttpServer {
 public:
  enum class Mode {
    Answer,       // sends the answer's bytes, then closes
    Silent,       // reads the request and never answers (the connection stays open)
    Endless,      // a status line, then body bytes until the client goes
    CloseAtOnce,  // closes without a byte
    Trickle,      // a status line, then a byte every 50 ms until the client goes
  };

  HttpServer();
  ~HttpServer();

  int port() const { return port_; }
  std::string url(const std::string& path) const;

  void answer(const std::string& bytes);  // Mode::Answer with these bytes
  // Requests for this path (the request target ends with it) get these bytes, whatever the mode.
  void answerPath(const std::string& path, const std::string& bytes);
  void setMode(Mode mode);

  // The requests read so far, each whole (headers and the Content-Length's body).
  std::vector<std::string> requests() const;

  // A port on 127.0.0.1 that nothing listens on.
  static int closedPort();

 private:
  void serve();
  std::string readRequest(int socket);

  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  mutable std::mutex mutex_;
  Mode mode_ = Mode::Answer;
  std::string answer_;
  std::vector<std::pair<std::string, std::string>> routes_;
  std::vector<std::string> requests_;
  std::thread thread_;
};

// A whole HTTP/1.0 answer with this status and body.
std::string httpAnswer(int status, const std::string& body);

}  // namespace harness
