// The baseline of the service's throughput: the same HTTP transport answering every request
// with a fixed result, without reading or scoring anything.
#include "server/access_log.h"
#include "server/http_server.h"

#include <iostream>
#include <sstream>

namespace {

class ConstantService : public zelvar::HttpService
{
public:
    zelvar::HttpReply handle(const zelvar::HttpRequest&) override
    {
        return {200,
                "application/json; charset=utf-8",
                R"({"practices":7,"zelvar":35.9,"potential":35.2,"add_years":8.7,"pot_add_years":9.2,)"
                R"("recommendations":[]})",
                {},
                true};
    }
    zelvar::HttpReply refuse(int status) const override { return {status, {}, {}, {}, true}; }
};

} // namespace

int main()
{
    ConstantService service;
    // The service logs every request to standard error; so does the baseline.
    zelvar::AccessLog log(std::cerr);
    zelvar::HttpServer server({}, service, log);
    const std::optional<int> port = server.bind("127.0.0.1", 0);
    if (!port)
        return 1;
    server.stopOnSignals();
    std::cerr << "constant-reply server on http://127.0.0.1:" << *port << "/api/zelvar" << std::endl;
    server.serve();
    return 0;
}
