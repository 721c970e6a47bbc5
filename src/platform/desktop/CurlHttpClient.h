#pragma once
// HTTP GET over libcurl's multi interface: transfers progress in Pump without ever waiting, certificates
// are checked, only http and https are spoken (redirects included), and an answer beyond the request's
// limit is cut off with an error.
#include "engine/device/HttpClient.h"
#include "engine/device/Reachability.h"

#include <map>
#include <memory>

namespace platform {

class CurlHttpClient final : public engine::HttpClient, public engine::Reachability {
 public:
  CurlHttpClient();
  ~CurlHttpClient() override;
  CurlHttpClient(const CurlHttpClient&) = delete;
  CurlHttpClient& operator=(const CurlHttpClient&) = delete;

  engine::HttpRequestId Start(engine::HttpRequest request) override;
  void Pump() override;
  std::optional<engine::HttpResponse> Take(engine::HttpRequestId id) override;
  void Cancel(engine::HttpRequestId id) override;
  std::size_t Running() const { return running_.size(); }

  // Online until a request fails to reach its host, and again after any answer.
  bool Online() const override { return online_; }

 private:
  struct Transfer;
  void Finish(Transfer& transfer, int code);

  void* multi_ = nullptr;
  engine::HttpRequestId next_ = 1;
  std::map<engine::HttpRequestId, std::unique_ptr<Transfer>> running_;
  std::map<engine::HttpRequestId, engine::HttpResponse> done_;
  bool online_ = true;
};

}  // namespace platform
