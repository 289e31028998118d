#include "platform/http/http_session.h"

#include "platform/http/http_session_core.h"
#include "platform/http/http_transfer.h"

namespace platform::http {

Session::Session(ClientSettings settings)
    : m_core(std::make_shared<SessionCore>(std::move(settings)))
{
}

Session::~Session() = default;

const ClientSettings &Session::Settings() const
{
    return m_core->Settings();
}

std::unique_ptr<Response> Session::Send(const Request &request, Error *error)
{
    return Send(Request(request), error);
}

std::unique_ptr<Response> Session::Send(Request &&request, Error *error)
{
    if (request.status)
        request.status(RequestStage::Sending);
    const StatusCallback status = request.status;
    auto transfer = std::make_shared<Transfer>(m_core, std::move(request));
    Error started = transfer->Start();
    if (started) {
        transfer->Abandon();
        if (status)
            status(RequestStage::Failed);
        if (error)
            *error = std::move(started);
        return nullptr;
    }
    if (status)
        status(RequestStage::HeadersReceived);
    if (error)
        *error = Error{};
    return std::make_unique<Response>(std::move(transfer));
}

Result Session::Fetch(const Request &request, std::uint64_t bodyLimit)
{
    Result result;
    std::unique_ptr<Response> response = Send(request, &result.error);
    if (!response)
        return result;
    result.status = response->Status();
    result.headers = response->Headers();
    result.error = response->ReadAll(bodyLimit, &result.body, &result.overLimit);
    return result;
}

} // namespace platform::http
