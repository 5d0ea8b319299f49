#include "server/net/GateRoutes.h"

#include "server/gate/Gate.h"
#include "server/net/GateStream.h"

namespace server {
namespace {

/// The fields of an upload's form other than its picture.
constexpr size_t kFormBytesBesidesPicture = 1 << 10;

void respond(httplib::Response& response, const Gate::Reply& reply)
{
    response.status = reply.status;
    response.set_content(reply.body, reply.contentType);
}

} // namespace

GateRoutes::GateRoutes(Gate& gate, Edition edition, const Limits& limits)
    : mLongestForm(limits.avatarBytes + kFormBytesBesidesPicture)
{
    set_pre_routing_handler([&gate, edition](const httplib::Request& request, httplib::Response& response) {
        if (request.method == "POST")
            return HandlerResponse::Unhandled;
        respond(response, gate.get(request.path, request.get_header_value("Host"), edition));
        return HandlerResponse::Handled;
    });

    // The form is not URL-encoded, so the library must not parse it. Its own reader stops past the longest form, so
    // that the peer hears why.
    Post(Gate::kUploadPath,
         [&gate, longestForm = mLongestForm](const httplib::Request& request, httplib::Response& response,
                                             const httplib::ContentReader& read) {
             std::string form;
             const bool whole = !request.is_multipart_form_data() && read([&](const char* bytes, size_t count) {
                 return form.append(bytes, count).size() <= longestForm;
             });
             if (form.size() > longestForm)
                 return respond(response, {Gate::kTooLarge});
             respond(response, gate.upload(whole ? form : ""));
         });
}

std::string GateRoutes::answer(int socket, std::string_view request)
{
    GateStream stream(socket, request);
    bool closedByPeer = false;
    process_request(stream, true, closedByPeer, nullptr);
    return stream.takeAnswer();
}

} // namespace server
