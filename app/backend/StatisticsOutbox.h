#pragma once
// The statistics uploads that have not reached the back end yet, kept in a file of the persistent
// data folder so that no finished workout is lost to the network. An upload is written here before
// it is sent and leaves once a request carrying it got an answer; an upload whose request failed
// (or whose sender died before the answer) stays for the next send. Each upload carries its own
// identifier, so that the back end stores an upload that arrives twice only once.
//
// The file holds the forms as they were sent, session token included, and is written atomically
// with owner-only rights.

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/web/WebForm.h"
#include "engine/web/WebRequest.h"

class StatisticsOutbox {
public:
    struct Upload {
        std::string uploadid;
        std::vector<engine::WebFormField> fields;  // the form in the order it was first sent
    };

    static constexpr const char* kFileName = "statistics-outbox.json";
    static constexpr const char* kUploadIdField = "uploadid";

    // 128 random bits as 32 lower-case hexadecimal digits.
    [[nodiscard]] static std::string NewUploadId();
    // The file in the persistent data folder.
    [[nodiscard]] static std::string DefaultPath();

    // Reads the outbox kept at `path`. A missing file is an empty outbox; a broken one is logged and
    // read as far as its entries are sound (the next write replaces it).
    void Open(std::string path);

    // Keeps the upload (nothing changes when one of that identifier is kept already).
    void Keep(Upload upload);
    // Watches the request that carries the upload until Settle sees it done.
    void Watch(std::string uploadid, engine::WebRequest request);
    // Settles every watched request that is done: one that got an answer removes its upload; one
    // that failed leaves it kept. Returns how many uploads left the outbox.
    std::size_t Settle();

    // The kept uploads that no watched request is carrying now, oldest first.
    [[nodiscard]] std::vector<Upload> Idle() const;
    [[nodiscard]] std::size_t size() const { return uploads_.size(); }

private:
    void Remove(std::string_view uploadid);
    void Write() const;

    std::string path_;
    std::vector<Upload> uploads_;
    std::vector<std::pair<std::string, engine::WebRequest>> watched_;
};
