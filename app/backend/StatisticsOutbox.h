#pragma once
// The statistics uploads that have not reached the back end yet, kept in a file of the persistent
// data folder so that no finished workout is lost to the network. An upload is written here before
// it is sent and stays until the back end has answered it:
// - a stored upload (any state but "0") leaves;
// - a refusal because the session expired keeps it for the next login of the same user, whose
//   token goes with it then;
// - any other refusal ends it with a log line: the back end will never take it;
// - a failure in transport or an HTTP error, an answer that is no reply of the back end (not JSON,
//   no `state`: a captive portal's page), or a sender that died before the answer keep it for the
//   next send.
// Each upload carries its own identifier, so that the back end stores an upload that arrives twice
// only once; an entry read without one gets one.
//
// The file holds the forms without the session token (each send adds the token of its session), is
// written atomically with owner-only rights, and lists the uploads of every user that has any.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/web/WebForm.h"
#include "engine/web/WebRequest.h"

class StatisticsOutbox {
public:
    struct Upload {
        std::string uploadid;
        std::vector<engine::WebFormField> fields;  // the form in the order it was first sent, no token
        // The session token the back end refused it with: it waits for another login. Not written.
        std::string refusedToken;
    };

    static constexpr const char* kFileName = "statistics-outbox.json";
    static constexpr const char* kUploadIdField = "uploadid";
    static constexpr const char* kUserField = "userid";

    // 128 random bits as 32 lower-case hexadecimal digits.
    [[nodiscard]] static std::string NewUploadId();
    // The file in the persistent data folder.
    [[nodiscard]] static std::string DefaultPath();

    // Reads the outbox kept at `path`. A missing file is an empty outbox; a broken one is logged and
    // read as far as its entries are sound (the next write replaces it).
    void Open(std::string path);

    // Keeps the upload without its session token (nothing changes when one of that identifier is
    // kept already).
    void Keep(Upload upload);
    // Watches the request that carries the upload with the session token `token` until Settle sees
    // it done.
    void Watch(std::string uploadid, engine::WebRequest request, std::string token);
    // Settles every watched request that is done, as the rules above say. Returns how many uploads
    // left the outbox.
    std::size_t Settle();

    // The kept uploads of `userid` that no watched request is carrying now and that may go with the
    // session token `token`, oldest first. None for an empty user.
    [[nodiscard]] std::vector<Upload> Idle(std::string_view userid, std::string_view token) const;
    [[nodiscard]] std::size_t size() const { return uploads_.size(); }

private:
    struct Watched {
        std::string uploadid;
        engine::WebRequest request;
        std::string token;
    };

    void SettleOne(const Watched& watched);
    [[nodiscard]] Upload* Find(std::string_view uploadid);
    void Remove(std::string_view uploadid);
    void Write() const;

    std::string path_;
    std::vector<Upload> uploads_;
    std::vector<Watched> watched_;
};
