// The SDK's text codecs and request wrapping against the values the C# runtime computes (gen/Wrapping.cs, run with
// Mono): the wrapping key, DES texts and their query form, the double Base64, cache-key digests and AES; then the
// failure rules (absent results, nothing logged).
#include <gtest/gtest.h>

#include <string_view>

#include "engine/log/Debug.h"
#include "services/Base64.h"
#include "services/DESUtil.h"
#include "services/EncryptUtil.h"
#include "services/Md5Util.h"
#include "services/RequestWrapping.h"

namespace {

struct CodecRow {
    const char* codec;
    const char* key;
    const char* input;
    const char* output;
};

const CodecRow kRows[] = {
#include "WrappingExpected.inc"
};

WrapSettings Wrap(const std::string& key) {
    WrapSettings settings;
    settings.enabled = true;
    settings.appUrl = "http://127.0.0.1:18613";
    settings.proxy = "prx";
    settings.key = key + "0123456789abcdef0123456789ab";  // only the first 8 characters encipher
    return settings;
}

TEST(Wrapping, MatchesTheCSharpRuntimeByteForByte) {
    engine::LogCapture log;
    int checked = 0;
    for (const CodecRow& row : kRows) {
        const std::string_view codec = row.codec;
        SCOPED_TRACE(std::string(row.codec) + " " + row.key + " " + row.input);
        if (codec == "encrypt_key" || codec == "md5") {
            EXPECT_EQ(Md5Util::Md5Sum(row.input), row.output);
        } else if (codec == "des") {
            EXPECT_EQ(DESUtil::Encrypt(row.input, row.key), row.output);
            EXPECT_EQ(DESUtil::Decrypt(row.output, row.key), row.input);
        } else if (codec == "des_query") {
            EXPECT_EQ(RequestWrapping::WrapForQuery(row.input, Wrap(row.key)), row.output);
        } else if (codec == "base64x2") {
            EXPECT_EQ(Base64::Base64Encode(row.input), row.output);
            EXPECT_EQ(Base64::Base64Decode(row.output), row.input);
        } else if (codec == "aes") {
            EXPECT_EQ(EncryptUtil::AesEncrypt(std::string(row.input), row.key), row.output);
            EXPECT_EQ(EncryptUtil::AesDecrypt(std::string(row.output), row.key), row.input);
        } else {
            ADD_FAILURE() << "unknown codec";
        }
        ++checked;
    }
    EXPECT_EQ(checked, static_cast<int>(std::size(kRows)));
    EXPECT_TRUE(log.Lines().empty());  // no codec writes to the log
}

TEST(Wrapping, ProxyUrlsBodiesAndUnwrapping) {
    const WrapSettings wrap = Wrap("909b4a77");
    const auto get = RequestWrapping::GetUrl("http://127.0.0.1:18613/getConfigUrl", "bid=a.b", wrap);
    const auto post = RequestWrapping::PostUrl("http://127.0.0.1:18613/getConfigUrl&bid=a.b", wrap);
    ASSERT_TRUE(get && post);
    EXPECT_EQ(get->rfind("http://127.0.0.1:18613/prx/?a=", 0), 0u);
    // The same plain text: the two URLs differ only in "a" and "b".
    EXPECT_EQ(get->substr(get->find("?a=") + 3), post->substr(post->find("?b=") + 3));
    const auto body = RequestWrapping::PostBody(R"({"code":"200","message":"ok","data":null})", wrap);
    EXPECT_EQ(body, "c=u0vGVS5LG9v09YbqFqKz58Dab2juMshC7DK+6Pb8PVa/c2/U/MDxXjD9/BIcp+2A");
    EXPECT_EQ(RequestWrapping::Unwrap("{\"clear\":1}", wrap), "{\"clear\":1}");
    EXPECT_EQ(RequestWrapping::Unwrap("", wrap), "");
    EXPECT_EQ(RequestWrapping::Unwrap("SNDYTYJ6w/E=", wrap), "");
    EXPECT_EQ(RequestWrapping::Unwrap("not base64!", wrap), std::nullopt);
    EXPECT_EQ(RequestWrapping::Unwrap("AAAAAAAAAAA=", wrap), std::nullopt);  // bad padding
    WrapSettings off = wrap;
    off.enabled = false;
    EXPECT_EQ(RequestWrapping::Unwrap("SNDYTYJ6w/E=", off), "SNDYTYJ6w/E=");
}

TEST(Wrapping, CodecsFailWithoutAResult) {
    engine::LogCapture log;
    EXPECT_EQ(EncryptUtil::AesEncrypt(std::string("abc"), "short"), std::nullopt);
    EXPECT_EQ(EncryptUtil::AesEncrypt(std::string(""), "0123456789abcdef"), std::nullopt);
    EXPECT_EQ(EncryptUtil::AesEncrypt(std::nullopt, "0123456789abcdef"), std::nullopt);
    EXPECT_EQ(EncryptUtil::AesDecrypt(std::string("@@@"), "0123456789abcdef"), std::nullopt);
    EXPECT_EQ(Base64::Base64Decode("WVdKag"), std::nullopt);
    EXPECT_EQ(Base64::Base64Decode("IUAj"), std::nullopt);  // the inner round "!@#" is not Base64
    EXPECT_EQ(DESUtil::Encrypt("x", "\x01\x01\x01\x01\x01\x01\x01\x01"), std::nullopt);  // a weak DES key
    EXPECT_EQ(DESUtil::Encrypt("x", "short"), std::nullopt);
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
