// Reply handling of the computation client: status, Content-Type and body bytes in; a result,
// HealthApiException or ServiceError out, and nothing else.
#include "wire/health_api_exception.h"
#include "wire/reply_body.h"
#include "wire/reply_reader.h"
#include "wire/service_error.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3)
        return 0;
    // Two bytes of status, one of Content-Type length (255: no header), then the header and the body.
    const int status = (data[0] << 8 | data[1]) % 1000;
    const std::size_t typeLength = data[2];
    std::size_t offset = 3;
    std::optional<std::string> contentType;
    if (typeLength != 255) {
        const std::size_t length = std::min(typeLength, size - offset);
        contentType = std::string(reinterpret_cast<const char*>(data + offset), length);
        offset += length;
    }
    const std::string body(reinterpret_cast<const char*>(data + offset), size - offset);
    try {
        const zelvar::ZelvarResult result = zelvar::readReply(status, contentType, body);
        if (status != 200)
            std::abort(); // only a 200 reply may carry a result
        (void)toJson(result).dump();
    } catch (const zelvar::HealthApiException&) {
        if (status == 200)
            std::abort(); // a 200 reply is never the service's own error
    } catch (const zelvar::ServiceError& error) {
        if (status != 200 || error.kind() != zelvar::ServiceError::Kind::format)
            std::abort();
    }
    return 0;
}
