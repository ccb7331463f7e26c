#pragma once
// How a web request ended.
namespace Engine {

enum class WebRequestResult {
    InProgress,
    Success,
    // No complete answer: the server could not be reached, the connection broke, the body arrived
    // truncated, the time limit passed, a certificate was refused, the request was aborted, or a
    // local file could not be read (or lies outside the allowed folders).
    ConnectionError,
    // The server answered with an HTTP error status (400 and above); the body is still kept.
    ProtocolError,
};

// "InProgress", "Success", "ConnectionError", "ProtocolError".
const char* WebRequestResultName(WebRequestResult result);

} // namespace Engine
