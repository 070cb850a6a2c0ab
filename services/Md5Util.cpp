#include "services/Md5Util.h"

#include "engine/crypto/Md5.h"
#include "engine/crypto/Utf8.h"

std::string Md5Util::Md5Sum(std::string_view strToEncrypt) {
    return engine::crypto::Md5Hex(engine::crypto::Utf8Bytes(strToEncrypt));
}
