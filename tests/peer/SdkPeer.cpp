#include "peer/SdkPeer.h"

#include <httplib.h>

#include "engine/crypto/Base64.h"
#include "engine/crypto/Des.h"
#include "engine/crypto/Md5.h"
#include "engine/crypto/Utf8.h"

namespace peer {

namespace {

using engine::json::Json;

std::string Replace(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) text.replace(at, from.size(), to);
    return text;
}

std::optional<std::string> Decipher(const std::string& base64, const std::string& cipherKey) {
    auto bytes = engine::crypto::Base64Decode(base64);
    if (!bytes) return std::nullopt;
    const engine::crypto::Bytes key = engine::crypto::Utf8Bytes(cipherKey);
    auto plain = engine::crypto::DesCbcPkcs7Decrypt(key, key, bytes.value());
    if (!plain) return std::nullopt;
    return std::string(plain.value().begin(), plain.value().end());
}

std::string Encipher(const std::string& plain, const std::string& cipherKey, bool breakPadding = false) {
    const engine::crypto::Bytes key = engine::crypto::Utf8Bytes(cipherKey);
    engine::crypto::Bytes data(plain.begin(), plain.end());
    if (breakPadding) {
        // Whole blocks of our own with a last byte that is no PKCS#7 padding, enciphered without padding.
        while (data.size() % 8 != 7) data.push_back('x');
        data.push_back(0);
        auto cipher = engine::crypto::DesCbcPkcs7Encrypt(key, key, data).value();
        cipher.resize(data.size());  // drop the padding block: the last block now ends in 0
        return engine::crypto::Base64Encode(std::span<const std::uint8_t>(cipher));
    }
    auto cipher = engine::crypto::DesCbcPkcs7Encrypt(key, key, data).value();
    return engine::crypto::Base64Encode(std::span<const std::uint8_t>(cipher));
}

std::string QueryOf(const std::string& target) {
    const std::size_t question = target.find('?');
    return question == std::string::npos ? std::string() : target.substr(question + 1);
}

std::string PathOf(const std::string& target) {
    std::string path = target.substr(0, target.find('?'));
    // A destination is a whole URL: keep only its path.
    if (const std::size_t scheme = path.find("://"); scheme != std::string::npos) {
        const std::size_t slash = path.find('/', scheme + 3);
        path = slash == std::string::npos ? "/" : path.substr(slash);
    }
    return path;
}

}  // namespace

std::string PercentDecode(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            const std::string hex = text.substr(i + 1, 2);
            char* end = nullptr;
            const long value = std::strtol(hex.c_str(), &end, 16);
            if (hex.size() == 2 && end == hex.c_str() + 2) {
                out += static_cast<char>(value);
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

std::vector<std::pair<std::string, std::string>> ParseQuery(const std::string& query) {
    std::vector<std::pair<std::string, std::string>> pairs;
    std::size_t start = 0;
    while (start <= query.size() && !query.empty()) {
        const std::size_t amp = query.find('&', start);
        const std::string item = query.substr(start, amp == std::string::npos ? std::string::npos : amp - start);
        const std::size_t eq = item.find('=');
        pairs.emplace_back(item.substr(0, eq), eq == std::string::npos ? std::string() : PercentDecode(item.substr(eq + 1)));
        if (amp == std::string::npos) break;
        start = amp + 1;
    }
    return pairs;
}

SdkPeer::SdkPeer(Options options)
    : options_(std::move(options)),
      key_(engine::crypto::Md5Hex(engine::crypto::Utf8Bytes(options_.packageName))),
      server_(std::make_unique<httplib::Server>()) {
    const auto handler = [this](const httplib::Request& req, httplib::Response& res) {
        PeerRequest request;
        request.method = req.method;
        request.rawTarget = req.target;
        for (const auto& [name, value] : req.headers) request.headers.emplace_back(name, value);
        request.rawBody = req.body;
        request.arrival = std::chrono::steady_clock::now();
        const bool viaProxy = req.path.rfind("/prx", 0) == 0;
        Answer answer;
        if (viaProxy && req.get_header_value("p") != key_) {
            answer.status = 403;
            answer.body = "no key";
        } else {
            answer = Handle(request, viaProxy);
        }
        {
            std::lock_guard<std::mutex> lock(mutex_);
            requests_.push_back(request);
        }
        if (answer.fault == Fault::Delay) std::this_thread::sleep_for(delay_);
        res.status = answer.status;
        if (answer.fault == Fault::CutShort || answer.fault == Fault::Dropped) {
            const std::string body = answer.body;
            const bool dropped = answer.fault == Fault::Dropped;
            res.set_content_provider(body.size() + 64, "text/plain",
                                     [body, dropped](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                         if (dropped || offset > 0) return false;
                                         sink.write(body.data(), body.size());
                                         return true;
                                     });
            return;
        }
        res.set_content(answer.body, answer.fault == Fault::Html ? "text/html" : "text/plain");
    };
    server_->set_keep_alive_max_count(1);  // one request per connection: stopping never waits for an idle one
    server_->Get(R"(/.*)", handler);
    server_->Post(R"(/.*)", handler);
    port_ = options_.port == 0 ? server_->bind_to_any_port(options_.address)
                               : (server_->bind_to_port(options_.address, options_.port) ? options_.port : -1);
    if (port_ <= 0) return;
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

SdkPeer::~SdkPeer() {
    server_->stop();
    if (thread_.joinable()) thread_.join();
}

std::string SdkPeer::url() const { return "http://" + options_.address + ":" + std::to_string(port_); }

void SdkPeer::SetItem(std::int32_t funId, Json item) {
    std::lock_guard<std::mutex> lock(mutex_);
    items_[funId] = std::move(item);
}

void SdkPeer::QueueFault(Fault fault) {
    std::lock_guard<std::mutex> lock(mutex_);
    queued_.push_back(fault);
}

void SdkPeer::SetRandomFault(Fault fault, double share, std::uint32_t seed) {
    std::lock_guard<std::mutex> lock(mutex_);
    randomFault_ = fault;
    randomShare_ = share;
    random_.seed(seed);
}

void SdkPeer::SetDelay(std::chrono::milliseconds delay) {
    std::lock_guard<std::mutex> lock(mutex_);
    delay_ = delay;
}

void SdkPeer::AddRoute(std::string path, Route route) {
    std::lock_guard<std::mutex> lock(mutex_);
    routes_[std::move(path)] = std::move(route);
}

std::vector<PeerRequest> SdkPeer::requests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

std::size_t SdkPeer::requestCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_.size();
}

void SdkPeer::ClearRequests() {
    std::lock_guard<std::mutex> lock(mutex_);
    requests_.clear();
}

Fault SdkPeer::NextFault() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!queued_.empty()) {
        const Fault fault = queued_.front();
        queued_.erase(queued_.begin());
        return fault;
    }
    if (randomFault_ != Fault::None && std::uniform_real_distribution<double>(0.0, 1.0)(random_) < randomShare_) {
        return randomFault_;
    }
    return Fault::None;
}

std::string SdkPeer::Envelope(const std::vector<std::int32_t>& ids) const {
    std::lock_guard<std::mutex> lock(mutex_);
    Json body = Json::object();
    for (std::int32_t id : ids) {
        const auto it = items_.find(id);
        body["service_" + std::to_string(id)] =
            it != items_.end() ? it->second : Json{{"group_id", 0}, {"plan_id", 0}, {"configs", Json::array()}};
    }
    Json envelope = {{"success", true}, {"status", 200}, {"zc", options_.zone}, {"body", body}};
    return engine::json::Dump(envelope);
}

SdkPeer::Answer SdkPeer::Handle(PeerRequest& request, bool viaProxy) {
    const std::string cipherKey = key_.substr(0, 8);
    std::string destination = request.rawTarget;
    if (viaProxy) {
        const std::string query = QueryOf(request.rawTarget);
        if (query.size() < 2 || (query[0] != 'a' && query[0] != 'b') || query[1] != '=') return {400, "bad proxy query"};
        // The client writes "+" as "%2B" and leaves "/" and "=": no general form decoding here.
        const std::optional<std::string> plain = Decipher(Replace(query.substr(2), "%2B", "+"), cipherKey);
        if (!plain || plain->rfind("destination=", 0) != 0) return {400, "bad proxy target"};
        request.plainTarget = *plain;
        destination = plain->substr(std::string("destination=").size());
        // The GET's plain text is target + "&" + query: the target's own "?" never comes.
        if (const std::size_t amp = destination.find('&'); amp != std::string::npos && destination.find('?') == std::string::npos) {
            destination[amp] = '?';
        }
        if (request.method == "POST") {
            if (request.rawBody.rfind("c=", 0) != 0) return {400, "bad proxy body"};
            const std::optional<std::string> body = Decipher(request.rawBody.substr(2), cipherKey);
            if (!body) return {400, "bad proxy body"};
            request.plainBody = *body;
        }
    }
    request.destination = destination;
    const std::string path = PathOf(destination);
    const Fault fault = NextFault();
    Answer answer;
    answer.fault = fault;
    switch (fault) {
        case Fault::Http404: return {404, "not found", fault};
        case Fault::Http500: return {500, "server error", fault};
        case Fault::Garbage: return {200, "\x01garbage\xff", fault};
        case Fault::GarbageBrace: return {200, "{garbage", fault};
        case Fault::Html: return {200, "<html><body>maintenance</body></html>", fault};
        case Fault::Empty: return {200, "", fault};
        case Fault::Huge: return {200, std::string((4u << 20) + 1024, 'x'), fault};
        default: break;
    }
    std::string text;
    if (path == "/getConfigUrl") {
        std::vector<std::int32_t> ids;
        for (const auto& [name, value] : ParseQuery(QueryOf(destination))) {
            if (name != "stgid") continue;
            std::size_t start = 0;
            while (start < value.size()) {
                const std::size_t comma = value.find(',', start);
                ids.push_back(std::atoi(value.substr(start, comma - start).c_str()));
                if (comma == std::string::npos) break;
                start = comma + 1;
            }
        }
        if (fault == Fault::Refused) {
            text = R"({"success":false,"status":500,"zc":"US","body":{}})";
        } else if (fault == Fault::Hostile) {
            text = R"({"success":"true","status":200,"zc":"US","body":{"service_x":{"configs":[{}]},"service_0124":)"
                   R"({"configs":[{}]},"service_":{"configs":[1]},"service_132":{"configs":"no","plan_id":{}},)"
                   R"("service_124":null,"service_125":[1,2],"service_139":{"configs":[null,{"level_slot":{}}]}}})";
        } else if (fault == Fault::StatusMissing) {
            text = R"({"success":true,"zc":"US","body":{}})";
        } else if (fault == Fault::BodyNotObject) {
            text = R"({"success":true,"status":200,"zc":"US","body":"text"})";
        } else {
            text = Envelope(ids);
        }
    } else {
        Route route;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (auto it = routes_.find(path); it != routes_.end()) route = it->second;
        }
        if (!route) return {404, "no route", fault};
        auto [status, body] = route(request);
        answer.status = status;
        text = std::move(body);
    }
    if (fault == Fault::ClearUnderWrap) {
        answer.body = " " + text;
    } else if (viaProxy && options_.wrapReplies && !text.empty()) {
        if (fault == Fault::OtherKey) {
            answer.body = Encipher(text, "0ther-k3");
        } else {
            answer.body = Encipher(text, cipherKey, fault == Fault::BadPadding);
        }
    } else {
        answer.body = text;
    }
    return answer;
}

}  // namespace peer
