/*
 * Hashes secrets with libsodium: passwords with a random salt and a memory-hard function, the
 * others with a fast unkeyed hash that comes out equal for equal input.
 */
#include "server/storage/Secrets.h"

#include "velk/Encoders.h"
#include "velk/Exception.h"

#include <sodium.h>

namespace server::secrets {
namespace {

void initialise()
{
    // A repeated call returns 1 and does nothing, so only a negative result is a failure.
    if (sodium_init() < 0)
        throw velk::Exception("cannot start libsodium");
}

} // namespace

std::string hashPassword(std::string_view password)
{
    initialise();
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw velk::Exception("no memory to hash a password");
    // The text ends in a zero and carries its salt and cost, so matchesPassword needs nothing
    // beside it.
    return hash;
}

bool matchesPassword(const std::string& hash, std::string_view password)
{
    initialise();
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::string digest(std::string_view secret)
{
    initialise();
    unsigned char bytes[crypto_generichash_BYTES];
    crypto_generichash(bytes, sizeof bytes, reinterpret_cast<const unsigned char*>(secret.data()), secret.size(),
                       nullptr, 0);
    return velk::Base16Encoder::Encode(bytes, sizeof bytes, false);
}

} // namespace server::secrets
