#pragma once
// One host method as the bridge routes it: a row with its parameter table,
// what it answers while the bridge is busy, and its handler. The bridge holds
// its own rows; the rows of the methods the capture component serves are
// given to it with its parts (HostServices.h), so it routes them without
// linking the component. Main thread only.

#include "native-host/HostParams.h"

#include <functional>
#include <memory>

namespace corvane {

class Host;
class RequestReply;
struct HostRequest;

using ReplyHandle = std::shared_ptr<RequestReply>;

// What a method answers while a capture, an attachment import or a work-file
// operation runs, before any parameter is looked at.
struct BusyAnswer {
    const char* text = nullptr; // nullptr: the method runs
    const char* code = nullptr; // nullptr: none
};

// The busy texts the rows share.
inline constexpr const char* kBusySaving = "截图或附件正在保存，请完成后再操作";
inline constexpr const char* kBusyTryLater = "截图或附件正在保存，请稍后再试";

// One host method. Its name is params.method. The handler reads what the
// parameter check leaves to it, does the work and answers through the reply
// (now or from a later completion); what it throws is the request's failure.
struct HostMethod {
    using Handler = std::function<void(Host& host, const HostRequest& request, const ReplyHandle& reply)>;
    MethodParams params;
    BusyAnswer busy;
    Handler handler;
};

} // namespace corvane
