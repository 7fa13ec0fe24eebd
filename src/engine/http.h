#pragma once
// HTTP and HTTPS through libcurl. A call blocks until the answer is whole or a limit is hit:
// every limit has a default, so a request can never hang the caller for long. Calls may run
// on any thread (the game runs them off the frame loop so the screen keeps moving).
#include <atomic>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

struct THttpRequest {
  std::string url;  // refused unless isOpenableURL (http or https, no spaces)
  bool post = false;
  // The request line's target, when it must differ from the address's path (an absolute
  // "http://host/path" form, say). Empty: the path.
  std::string requestTarget;
  // Exactly these header lines ("Name: value"), in this order; the library adds none of its
  // own (no Host, Accept, Expect or Content-Type) unless named here; a post without a
  // Content-Length line gets one.
  std::vector<std::string> headers;
  std::string body;  // sent as is with post
  bool http10 = false;
  long connectTimeoutMs = 5000;  // name lookup and connect
  long timeoutMs = 15000;        // the whole exchange
  std::size_t maxBytes = 1 << 20;  // header and body bytes of the answer together
  int maxRedirects = 0;            // followed only when above 0
  long stallSeconds = 30;          // less than a byte a second for this long ends it
  // When set, the body goes to this file instead: written to saveTo + ".part" and renamed
  // to saveTo only once the whole body of a 2xx answer is in; otherwise removed.
  std::string saveTo;
  const std::atomic<bool>* cancel = nullptr;  // ends the exchange soon after it turns true
};

struct THttpResponse {
  bool transferred = false;  // a whole answer arrived
  long status = 0;           // the last answer's status code
  std::string headers;       // the answer's header lines as they came, CR LF and all
  std::string body;
  std::string error;  // why not transferred, for the log
  bool ok() const { return transferred && status >= 200 && status < 300; }
};

THttpResponse httpRequest(const THttpRequest& request);

// The boundary of the team's multipart forms, and the form body for these fields, in order.
constexpr const char* kMultipartBoundary = "---------------------------23281168279961";
std::string multipartBody(const std::vector<std::pair<std::string, std::string>>& fields);
// A multipart form post to url as the team's services expect it: HTTP/1.0, the absolute
// address as the request target, no headers beyond the form's type and length.
THttpRequest multipartPost(const std::string& url, const std::vector<std::pair<std::string, std::string>>& fields);

// The last line of an answer (its header lines and body together) that holds anything.
std::string lastNonEmptyLine(const std::string& answer);
