#include "engine/http.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

#include "engine/files.h"
#include "engine/text.h"

namespace {

void initCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Answer {
  THttpResponse& response;
  std::size_t maxBytes;
  std::size_t received = 0;
  bool capped = false;

  // False once the answer would pass its cap: the transfer is then cut.
  bool take(std::string& into, const char* data, std::size_t n) {
    if (n > maxBytes - received) {
      capped = true;
      return false;
    }
    received += n;
    into.append(data, n);
    return true;
  }
};

std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto* answer = static_cast<Answer*>(user);
  const std::size_t n = size * count;
  return answer->take(answer->response.body, data, n) ? n : 0;
}

std::size_t onHeader(char* data, std::size_t size, std::size_t count, void* user) {
  auto* answer = static_cast<Answer*>(user);
  const std::size_t n = size * count;
  return answer->take(answer->response.headers, data, n) ? n : 0;
}

bool names(const std::vector<std::string>& headers, const std::string& name) {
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
    if (!names(request.headers, own)) lines.push_back(std::string(own) + ":");
  }
  std::unique_ptr<curl_slist, ListDeleter> headerList;
  for (const std::string& line : lines) {
    curl_slist* grown = curl_slist_append(headerList.get(), line.c_str());
    if (!grown) {
      response.error = "out of memory";
      return response;
    }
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

  const CURLcode result = curl_easy_perform(c);
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &response.status);
  if (result == CURLE_OK) {
    response.transferred = true;
  } else if (answer.capped || result == CURLE_FILESIZE_EXCEEDED) {
    response.error = "the answer passed " + std::to_string(request.maxBytes) + " bytes";
  } else {
    response.error = errorText[0] ? errorText : curl_easy_strerror(result);
  }
  return response;
}
