/*
 * Runs HTTP requests on curl's multi interface without blocking the caller. Start hands a transfer
 * to curl and returns an id, repeated Pump calls move the transfers along, and Finish turns an
 * ended one into a response that Take gives out once. An id moves from running_ to done_, and
 * Cancel removes it from either. Nothing progresses unless Pump is called.
 */
#include "platform/desktop/CurlHttpClient.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <string>
#include <utility>

namespace platform {

// State of one running request. curl keeps raw pointers to this object and its error buffer, so it
// must stay at one address until the easy handle is cleaned up; running_ holds it by unique_ptr
// for that reason.
struct CurlHttpClient::Transfer {
  engine::HttpRequestId id = 0;
  CURL* easy = nullptr;
  std::size_t limit = 0;
  bool tooLarge = false;
  engine::HttpResponse response;
  char error[CURL_ERROR_SIZE] = {};

  static std::size_t Write(char* data, std::size_t size, std::size_t count, void* self) {
    auto* transfer = static_cast<Transfer*>(self);
    const std::size_t bytes = size * count;
    // A body of exactly `limit` bytes is accepted. With a limit of 1000 and 900 bytes held, a
    // chunk of 101 is refused whole.
    if (transfer->response.body.size() + bytes > transfer->limit) {
      transfer->tooLarge = true;
      return 0;  // makes curl stop with a write error
    }
    transfer->response.body.append(data, bytes);
    return bytes;
  }
};

namespace {
CURLM* Multi(void* multi) { return static_cast<CURLM*>(multi); }
}  // namespace

CurlHttpClient::CurlHttpClient() {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  multi_ = curl_multi_init();
}

CurlHttpClient::~CurlHttpClient() {
  // Each easy handle leaves the multi handle before its cleanup, and the multi handle goes after
  // them, the order curl asks for.
  for (auto& [id, transfer] : running_) {
    curl_multi_remove_handle(Multi(multi_), transfer->easy);
    curl_easy_cleanup(transfer->easy);
  }
  curl_multi_cleanup(Multi(multi_));
  curl_global_cleanup();
}

engine::HttpRequestId CurlHttpClient::Start(engine::HttpRequest request) {
  const auto id = next_++;
  if (!request.url.starts_with("http://") && !request.url.starts_with("https://")) {
    // A refused address still gets an id and its error arrives through Take, so callers handle it
    // like a failed request.
    done_[id] = {.error = "only http and https addresses are fetched: " + request.url};
    return id;
  }
  auto transfer = std::make_unique<Transfer>();
  transfer->id = id;
  transfer->limit = request.maxBodyBytes;
  CURL* easy = curl_easy_init();
  transfer->easy = easy;
  curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  // The prefix check above sees just the first address; this holds redirects to the same two
  // schemes.
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
  // Keeps curl from using signals for its timeouts, which would affect the whole process.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Write);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
  // Lets Pump get from a finished easy handle back to its Transfer.
  curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
  curl_multi_add_handle(Multi(multi_), easy);
  running_[id] = std::move(transfer);
  return id;
}

void CurlHttpClient::Pump() {
  if (running_.empty()) return;
  int still = 0;
  curl_multi_perform(Multi(multi_), &still);
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(Multi(multi_), &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    Transfer* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    // The result is passed by value because Finish removes the handle, after which `message` is no
    // longer valid.
    Finish(*transfer, static_cast<int>(message->data.result));
  }
}

void CurlHttpClient::Finish(Transfer& transfer, int code) {
  const auto result = static_cast<CURLcode>(code);
  long status = 0;
  curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
  auto response = std::move(transfer.response);
  response.status = static_cast<int>(status);
  // Checked before the result code: curl reports the refused chunk as a general write error, which
  // would hide the real reason.
  if (transfer.tooLarge) {
    response.error = fmt::format("the answer is larger than {} bytes", transfer.limit);
    response.body.clear();
  } else if (result != CURLE_OK) {
    response.error = transfer.error[0] != '\0' ? transfer.error : curl_easy_strerror(result);
    response.body.clear();
  }
  // A status such as 500 still proves a connection. A timeout with no status leaves online_ as it
  // was.
  if (result == CURLE_COULDNT_RESOLVE_HOST || result == CURLE_COULDNT_CONNECT) {
    online_ = false;
  } else if (status != 0) {
    online_ = true;
  }
  curl_multi_remove_handle(Multi(multi_), transfer.easy);
  curl_easy_cleanup(transfer.easy);
  // Copied, since erasing the entry destroys the Transfer that holds the id.
  const auto id = transfer.id;
  done_[id] = std::move(response);
  running_.erase(id);  // destroys `transfer`
}

std::optional<engine::HttpResponse> CurlHttpClient::Take(engine::HttpRequestId id) {
  const auto found = done_.find(id);
  // The same answer for a request still running and for an id that is unknown, cancelled or
  // already taken.
  if (found == done_.end()) return std::nullopt;
  auto response = std::move(found->second);
  done_.erase(found);
  return response;
}

void CurlHttpClient::Cancel(engine::HttpRequestId id) {
  done_.erase(id);
  const auto found = running_.find(id);
  if (found == running_.end()) return;
  curl_multi_remove_handle(Multi(multi_), found->second->easy);
  curl_easy_cleanup(found->second->easy);
  running_.erase(found);
}

}  // namespace platform
