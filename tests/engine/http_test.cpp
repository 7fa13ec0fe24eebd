/*
 * Checks httpRequest against a local HttpServer that records each raw request and replies with a
 * set answer or in a misbehaving mode. A test fills a THttpRequest, makes one blocking call, and
 * judges the THttpResponse's ok(), status, headers, body, transferred flag and error together with
 * the bytes the server received. The cases show that the request on the wire holds exactly the
 * method, target, version, headers and body asked for, and that every failure stops within its
 * time, byte and redirect limits.
 */
#include "engine/http.h"

#include <gtest/gtest.h>

#include <chrono>

#include "support/http_server.h"

using harness::HttpServer;

TEST(Http, SendsExactlyTheRequestLineHeadersAndBodyAsked) {
  HttpServer server;
  server.answer(harness::httpAnswer(200, "first\r\n\r\nthanks\r\n"));
  THttpRequest request;
  request.url = server.url("/newsletter/subscribe");
  request.post = true;
  request.http10 = true;
  // Setting requestTarget to the whole URL puts that absolute form in the request line, and http10
  // selects HTTP/1.0.
  request.requestTarget = request.url;
  request.body = "a=1\r\nb=\"two\"\r\n";
  request.headers = {"Content-Type: multipart/form-data; boundary=xyz",
                     "Content-Length: " + std::to_string(request.body.size())};

  const THttpResponse response = httpRequest(request);

  EXPECT_TRUE(response.ok()) << response.error;
  EXPECT_EQ(response.status, 200);
  EXPECT_EQ(response.body, "first\r\n\r\nthanks\r\n");
  EXPECT_NE(response.headers.find("Content-Type: text/plain"), std::string::npos);
  ASSERT_EQ(server.requests().size(), 1u);
  // No header is added beyond the two given; Content-Length 14 is the body's own size.
  EXPECT_EQ(server.requests()[0], "POST " + server.url("/newsletter/subscribe") +
                                      " HTTP/1.0\r\n"
                                      "Content-Type: multipart/form-data; boundary=xyz\r\n"
                                      "Content-Length: 14\r\n"
                                      "\r\n"
                                      "a=1\r\nb=\"two\"\r\n");
}

TEST(Http, AGetCarriesOnlyTheHeadersNamed) {
  HttpServer server;
  server.answer(harness::httpAnswer(204, ""));
  THttpRequest request;
  request.url = server.url("/version?id=7");
  request.headers = {"X-Game: tarnwick"};
  const THttpResponse response = httpRequest(request);
  EXPECT_TRUE(response.ok()) << response.error;
  ASSERT_EQ(server.requests().size(), 1u);
  // By default the request is a GET on path and query over HTTP/1.1 and carries only the headers
  // named.
  EXPECT_EQ(server.requests()[0], "GET /version?id=7 HTTP/1.1\r\nX-Game: tarnwick\r\n\r\n");
}

// Every way an exchange can go wrong ends the call within its limits and is never a success.
TEST(Http, FailuresAreNeverSuccessAndEndWithinTheirLimits) {
  enum class Server { Status500, ClosedPort, Silent, Endless, CloseAtOnce, RedirectLoop, NotWeb };
  struct Case {
    const char* name;
    Server server;
    // Only the 500 case gets a full reply, so it counts as transferred but still not ok.
    bool transferred;
  };
  const Case cases[] = {
      {"500 answer", Server::Status500, true},   {"closed port", Server::ClosedPort, false},
      {"never answers", Server::Silent, false},  {"endless answer", Server::Endless, false},
      {"empty answer", Server::CloseAtOnce, false}, {"redirect loop", Server::RedirectLoop, false},
      {"not a web address", Server::NotWeb, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HttpServer server;
    THttpRequest request;
    request.url = server.url("/x");
    request.connectTimeoutMs = 500;
    request.timeoutMs = 700;
    request.maxBytes = 100000;
    request.maxRedirects = 3;
    switch (c.server) {
      case Server::Status500: server.answer(harness::httpAnswer(500, "broken")); break;
      case Server::ClosedPort:
        request.url = "http://127.0.0.1:" + std::to_string(HttpServer::closedPort()) + "/x";
        break;
      case Server::Silent: server.setMode(HttpServer::Mode::Silent); break;
      case Server::Endless:
        server.setMode(HttpServer::Mode::Endless);
        request.timeoutMs = 20000;  // the cap, not the clock, must end it
        break;
      case Server::CloseAtOnce: server.setMode(HttpServer::Mode::CloseAtOnce); break;
      case Server::RedirectLoop:
        // The redirect points back at the same URL, so only the redirect limit can end the loop.
        server.answer("HTTP/1.0 302 Found\r\nLocation: " + request.url + "\r\nContent-Length: 0\r\n\r\n");
        break;
      case Server::NotWeb: request.url = "file:///etc/passwd"; break;
    }
    const auto start = std::chrono::steady_clock::now();
    const THttpResponse response = httpRequest(request);
    const auto took = std::chrono::steady_clock::now() - start;

    EXPECT_FALSE(response.ok());
    EXPECT_EQ(response.transferred, c.transferred) << response.error;
    if (!c.transferred) {
      EXPECT_FALSE(response.error.empty());
    }
    // The byte cap bounds headers and body together in every case.
    EXPECT_LE(response.headers.size() + response.body.size(), request.maxBytes);
    EXPECT_LT(took, std::chrono::seconds(5));
    if (c.server == Server::RedirectLoop) {
      EXPECT_EQ(server.requests().size(), 4u);  // the first and three more
    }
    if (c.server == Server::Endless) {
      // The error names the cap that ended the endless answer.
      EXPECT_NE(response.error.find("100000 bytes"), std::string::npos);
    }
  }
}
