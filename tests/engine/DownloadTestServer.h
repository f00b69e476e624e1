#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 for downloader tests, run in-process
// on its own thread so each test controls exactly what the client sees:
// status, with or without Content-Length, a connection cut after n bytes, or
// a connection held open (for cancellation). One connection at a time;
// every response closes its connection.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace testsupport {

struct HttpRoute {
  int status = 200;
  std::string body = {};
  bool sendLength = true;
  // Bytes of the body sent before the connection is cut (or held open).
  std::size_t cutAfter = std::string::npos;
  bool holdOpen = false;  // after cutAfter bytes, keep the connection until the client goes
  std::size_t chunkSize = 4096;
  std::string extraHeaders = {};  // each line ending in "\r\n", e.g. a Location
};

class TestHttpServer {
 public:
  TestHttpServer() {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int yes = 1;
    ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener_, 8) != 0) {
      ADD_FAILURE() << "cannot listen on 127.0.0.1";
    }
    socklen_t size = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { serve(); });
  }

  ~TestHttpServer() {
    stop_ = true;
    thread_.join();
    ::close(listener_);
  }
  TestHttpServer(const TestHttpServer&) = delete;
  TestHttpServer& operator=(const TestHttpServer&) = delete;

  void route(const std::string& path, HttpRoute route) {
    std::lock_guard lock(mutex_);
    routes_[path] = std::move(route);
  }
  std::string url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
  }
  int requestCount() const { return requests_.load(); }

 private:
  bool waitReadable(int fd, int timeoutMs) const {
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, timeoutMs) > 0;
  }

  void serve() {
    while (!stop_) {
      if (!waitReadable(listener_, 20)) continue;
      const int client = ::accept(listener_, nullptr, nullptr);
      if (client < 0) continue;
      handle(client);
      ::close(client);
    }
  }

  bool sendAll(int fd, std::string_view bytes) const {
    while (!bytes.empty()) {
      const ssize_t n = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
      if (n <= 0) return false;
      bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
  }

  void handle(int client) {
    std::string request;
    char buffer[4096];
    while (request.find("\r\n\r\n") == std::string::npos) {
      if (stop_ || !waitReadable(client, 2000)) return;
      const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
      if (n <= 0) return;
      request.append(buffer, static_cast<std::size_t>(n));
    }
    ++requests_;
    const auto start = request.find(' ') + 1;
    const std::string path = request.substr(start, request.find(' ', start) - start);
    HttpRoute route;
    {
      std::lock_guard lock(mutex_);
      auto it = routes_.find(path);
      route = it != routes_.end() ? it->second : HttpRoute{404, "not found"};
    }
    std::string head = "HTTP/1.1 " + std::to_string(route.status) + (route.status < 400 ? " OK" : " Error") +
                       "\r\nConnection: close\r\nContent-Type: application/octet-stream\r\n";
    head += route.extraHeaders;
    if (route.sendLength) head += "Content-Length: " + std::to_string(route.body.size()) + "\r\n";
    head += "\r\n";
    if (!sendAll(client, head)) return;

    const std::size_t limit = std::min(route.cutAfter, route.body.size());
    for (std::size_t at = 0; at < limit; at += route.chunkSize) {
      if (!sendAll(client, std::string_view(route.body).substr(at, std::min(route.chunkSize, limit - at)))) return;
    }
    if (route.holdOpen) {
      // Until the client hangs up (its read gives 0) or the server stops.
      while (!stop_) {
        if (waitReadable(client, 10) && ::recv(client, buffer, sizeof buffer, 0) <= 0) return;
      }
    }
  }

  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> requests_{0};
  std::mutex mutex_;
  std::map<std::string, HttpRoute> routes_;
  std::thread thread_;
};

}  // namespace testsupport
