// The request wrapping of the strategy GET's plain text (about 400 bytes: the wrapping key from the package, DES-CBC
// with PKCS#7, Base64, "+" written as "%2B") against bare nettle DES-CBC with PKCS#7 of the same bytes, key set-up in
// both, measured side by side in each iteration. Target: at most 1.5x. The short POST destination's ratio is reported
// too (counter "ratio").
#include <benchmark/benchmark.h>
#include <nettle/cbc.h>
#include <nettle/des.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "services/Md5Util.h"
#include "services/RequestWrapping.h"

namespace {

using Clock = std::chrono::steady_clock;

const std::string kPackage = "com.example.game";

std::string StrategyPlain() {
    return "destination=http://127.0.0.1:18613/getConfigUrl&bid=com.example.game&a=0&stgid=124,132,125,139"
           "&stgkey=A1C9E0D7F35B2846C0E9A7D15F3B8264&vsc=7&country=US&channel=googleadwords_int&b=1&insd=12&c=2"
           "&uid=4f0c2a9e-7b1d-4c3e-9a5f-2d8e6b1c0a93&d=0&e=1&pad=" + std::string(170, 'x');
}

// Nettle alone: key set-up, PKCS#7 padding, CBC encryption.
std::vector<std::uint8_t> BareDes(const std::string& key, const std::string& plain) {
    des_ctx ctx;
    des_set_key(&ctx, reinterpret_cast<const std::uint8_t*>(key.data()));
    std::uint8_t iv[DES_BLOCK_SIZE];
    std::copy(key.begin(), key.begin() + 8, iv);
    const std::size_t pad = DES_BLOCK_SIZE - plain.size() % DES_BLOCK_SIZE;
    std::vector<std::uint8_t> buffer(plain.begin(), plain.end());
    buffer.insert(buffer.end(), pad, static_cast<std::uint8_t>(pad));
    cbc_encrypt(&ctx, reinterpret_cast<nettle_cipher_func*>(des_encrypt), DES_BLOCK_SIZE, iv, buffer.size(),
                buffer.data(), buffer.data());
    return buffer;
}

void Compare(benchmark::State& state, const std::string& plain) {
    const std::string key = Md5Util::Md5Sum(kPackage).substr(0, 8);
    double ours = 0.0;
    double bare = 0.0;
    for (auto _ : state) {
        const auto a = Clock::now();
        WrapSettings wrap;
        wrap.key = Md5Util::Md5Sum(kPackage);
        benchmark::DoNotOptimize(RequestWrapping::WrapForQuery(plain, wrap));
        const auto b = Clock::now();
        benchmark::DoNotOptimize(BareDes(key, plain));
        const auto c = Clock::now();
        ours += std::chrono::duration<double>(b - a).count();
        bare += std::chrono::duration<double>(c - b).count();
    }
    state.counters["ratio"] = bare > 0.0 ? ours / bare : 0.0;
    state.counters["bytes"] = static_cast<double>(plain.size());
}

void BM_WrapStrategyGet(benchmark::State& state) { Compare(state, StrategyPlain()); }
void BM_WrapPostDestination(benchmark::State& state) {
    Compare(state, "destination=http://127.0.0.1:18613/behavior/game/queryGameConfig");
}

BENCHMARK(BM_WrapStrategyGet);
BENCHMARK(BM_WrapPostDestination);

}  // namespace

BENCHMARK_MAIN();
