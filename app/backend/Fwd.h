#pragma once
// Forward declarations of the back-end client, for headers that only point to its types.

class AppPhp;
class BackendReply;
class LoginProfile;
class PhpShell;
struct PhpEndpoint;
class StatisticsOutbox;
