/*
 * Runs one HTTP exchange through libcurl's easy interface. httpRequest checks the address, builds
 * the header list and wires the callbacks to an Answer, which counts header and body bytes against
 * one cap and either appends the body to the response or writes it to a ".part" file. It then runs
 * the transfer and turns the outcome into transferred or an error text. The other functions build
 * multipart form posts and pick the last non-empty line of an answer.
 */
#include "engine/http.h"

#include <curl/curl.h>

#include <cstdio>
#include <memory>
#include <mutex>

#include "engine/files.h"
#include "engine/text.h"

namespace {

void initCurlOnce() {
  static std::once_flag once;
  // curl_global_init is not thread-safe and requests may start on any thread, so it runs exactly
  // once.
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Answer {
  THttpResponse& response;
  std::size_t maxBytes;
  std::FILE* file = nullptr;  // the body's destination when saved
  std::size_t received = 0;
  bool capped = false;
  bool writeFailed = false;

  // False once the answer would pass its cap: the transfer is then cut.
  bool count(std::size_t n) {
    // Written as a subtraction so it cannot overflow, since received never passes maxBytes: with a
    // cap of 1048576 and 1048000 received, a 1000-byte piece is refused.
    if (n > maxBytes - received) {
      capped = true;
      return false;
    }
    received += n;
    return true;
  }
  bool take(std::string& into, const char* data, std::size_t n) {
    if (!count(n)) return false;
    into.append(data, n);
    return true;
  }
};

std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto* answer = static_cast<Answer*>(user);
  const std::size_t n = size * count;
  // Returning fewer bytes than offered makes libcurl abort with a write error; capped or
  // writeFailed then tells httpRequest why.
  if (!answer->file) return answer->take(answer->response.body, data, n) ? n : 0;
  if (!answer->count(n)) return 0;
  if (std::fwrite(data, 1, n, answer->file) != n) {
    answer->writeFailed = true;
    return 0;
  }
  return n;
}

int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  const auto* cancel = static_cast<const std::atomic<bool>*>(user);
  return cancel && cancel->load() ? 1 : 0;
}

std::size_t onHeader(char* data, std::size_t size, std::size_t count, void* user) {
  auto* answer = static_cast<Answer*>(user);
  const std::size_t n = size * count;
  // Header lines count against the same cap as the body.
  return answer->take(answer->response.headers, data, n) ? n : 0;
}

bool names(const std::vector<std::string>& headers, const std::string& name) {
  // A case-insensitive prefix test on "name:": "content-type" matches "Content-Type: text/plain",
  // but "Host" does not match "Hostname: x".
  const std::string wanted = str::lower(name) + ":";
  for (const std::string& header : headers) {
    if (str::lower(header.substr(0, wanted.size())) == wanted) return true;
  }
  return false;
}

struct CurlDeleter {
  void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct ListDeleter {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

}  // namespace

THttpResponse httpRequest(const THttpRequest& request) {
  THttpResponse response;
  if (!isOpenableURL(request.url)) {
    response.error = "not a web address: " + request.url;
    return response;
  }
  initCurlOnce();
  std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
  if (!curl) {
    response.error = "the network library could not start";
    return response;
  }
  CURL* c = curl.get();
  Answer answer{response, request.maxBytes};

  // The library's own headers go unless the caller names them; a post keeps its length.
  std::vector<std::string> lines = request.headers;
  for (const char* own : {"Host", "Accept", "Expect", "Content-Type"}) {
    // A bare "Name:" line tells libcurl to drop its own header of that name.
    if (!names(request.headers, own)) lines.push_back(std::string(own) + ":");
  }
  std::unique_ptr<curl_slist, ListDeleter> headerList;
  for (const std::string& line : lines) {
    curl_slist* grown = curl_slist_append(headerList.get(), line.c_str());
    if (!grown) {
      response.error = "out of memory";
      return response;
    }
    // curl_slist_append returns the list head, usually the same pointer; releasing first keeps
    // reset from freeing the list it is handed.
    headerList.release();
    headerList.reset(grown);
  }

  char errorText[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorText);
  curl_easy_setopt(c, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);  // other threads must not see SIGALRM or SIGPIPE
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, request.connectTimeoutMs);
  curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, request.timeoutMs);
  // Refuses early when the server announces a larger size; the callbacks still enforce the cap
  // when it does not.
  curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBytes));
  curl_easy_setopt(c, CURLOPT_HTTPHEADER, headerList.get());
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, onBody);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &answer);
  curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, onHeader);
  curl_easy_setopt(c, CURLOPT_HEADERDATA, &answer);
  if (request.http10) curl_easy_setopt(c, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_0));
  if (!request.requestTarget.empty()) curl_easy_setopt(c, CURLOPT_REQUEST_TARGET, request.requestTarget.c_str());
  if (request.post) {
    curl_easy_setopt(c, CURLOPT_POST, 1L);
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, request.body.data());
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
  }
  if (request.maxRedirects > 0) {
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, static_cast<long>(request.maxRedirects));
  }

  curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, request.stallSeconds);
  if (request.cancel) {
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(request.cancel));
  }
  const std::string part = request.saveTo + ".part";
  if (!request.saveTo.empty()) {
    answer.file = std::fopen(part.c_str(), "wb");
    if (!answer.file) {
      response.error = "cannot write " + part;
      return response;
    }
  }

  const CURLcode result = curl_easy_perform(c);
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &response.status);
  // Closing before the outcome is judged lets a failing fclose, with buffered data that could not
  // be flushed, count as a write failure.
  if (answer.file && std::fclose(answer.file) != 0) answer.writeFailed = true;
  if (result == CURLE_OK && !answer.writeFailed) {
    response.transferred = true;
  } else if (answer.capped || result == CURLE_FILESIZE_EXCEEDED) {
    response.error = "the answer passed " + std::to_string(request.maxBytes) + " bytes";
  } else if (answer.writeFailed) {
    response.error = "cannot write " + part;
  } else if (result == CURLE_ABORTED_BY_CALLBACK) {
    response.error = "cancelled";
  } else {
    response.error = errorText[0] ? errorText : curl_easy_strerror(result);
  }
  if (!request.saveTo.empty()) {
    // Only a 2xx answer replaces saveTo; anything else removes the partial file, and a failed
    // rename also turns the response into a failure.
    if (response.ok() && std::rename(part.c_str(), request.saveTo.c_str()) == 0) return response;
    std::remove(part.c_str());
    if (response.ok()) {
      response.transferred = false;
      response.error = "cannot write " + request.saveTo;
    }
  }
  return response;
}

std::string multipartBody(const std::vector<std::pair<std::string, std::string>>& fields) {
  const std::string delimiter = std::string("--") + kMultipartBoundary;
  std::string body;
  for (const auto& field : fields) {
    body += delimiter + "\r\n";
    body += "Content-Disposition: form-data; name=\"" + field.first + "\"\r\n\r\n";
    body += field.second + "\r\n";
  }
  // With one field a=1 and boundary B: "--B\r\n", the Content-Disposition line, a blank line,
  // "1\r\n", then "--B--\r\n\r\n".
  return body + delimiter + "--\r\n\r\n";
}

THttpRequest multipartPost(const std::string& url, const std::vector<std::pair<std::string, std::string>>& fields) {
  THttpRequest request;
  request.url = url;
  request.requestTarget = url;
  request.post = true;
  request.http10 = true;
  request.body = multipartBody(fields);
  request.headers = {std::string("Content-Type: multipart/form-data; boundary=") + kMultipartBoundary,
                     "Content-Length: " + std::to_string(request.body.size())};
  return request;
}

std::string lastNonEmptyLine(const std::string& answer) {
  std::size_t end = answer.size();
  while (end > 0) {
    // Walks back one line at a time: in "a\r\nb\r\n\r\n" the last two lines are empty once their
    // CR is dropped, so "b" is returned; only blank lines give "".
    std::size_t start = answer.rfind('\n', end - 1);
    start = (start == std::string::npos) ? 0 : start + 1;
    std::string line = answer.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) return line;
    end = start == 0 ? 0 : start - 1;
  }
  return "";
}
