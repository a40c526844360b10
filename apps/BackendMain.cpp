// pelmar-backend: the stand-in web back end. Serves the application's back-end scripts from a
// SQLite database until SIGINT or SIGTERM, fills a fresh database with example content, or lists
// the SMS codes it has sent.

#include <pthread.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "apps/BackendCommandLine.h"
#include "apps/Product.h"
#include "engine/core/Application.h"
#include "engine/text/TimeFormat.h"
#include "standins/backend/BackendSchema.h"
#include "standins/backend/BackendServer.h"
#include "standins/backend/PhotoStore.h"
#include "standins/backend/SeedData.h"
#include "standins/backend/SmsOutbox.h"

namespace {

constexpr int kOutboxLines = 20;

std::filesystem::path DatabaseFile(const BackendCommandLine& options) {
    if (!options.database.empty())
        return options.database;
    return std::filesystem::path(engine::Application::persistentDataPath()) / "backend" / "backend.db";
}

// The "appkey" text of the application's settings file ("" when it has none); none when the
// file is missing or no JSON object.
std::optional<std::string> AppkeyOf(const std::string& settingsFile) {
    std::ifstream in(settingsFile, std::ios::binary);
    const nlohmann::json root = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
    if (!root.is_object())
        return std::nullopt;
    const auto found = root.find("appkey");
    return found != root.end() && found->is_string() ? found->get<std::string>() : "";
}

int PrintOutbox(const std::filesystem::path& file, const std::string& phone) {
    standins::backend::Database database(file, standins::backend::BackendSchema::All());
    const auto messages = database.Transact([&](standins::backend::Connection& connection) {
        return standins::backend::SmsOutbox(connection).Recent(phone, kOutboxLines);
    });
    if (messages.empty())
        std::cout << "no SMS codes sent" << (phone.empty() ? "" : " to " + phone) << "\n";
    for (const auto& message : messages) {
        std::cout << message.phone << "  " << message.code << "  sent " << message.issued << "  expires "
                  << message.expires << "  " << message.status << "\n";
    }
    return 0;
}

int Seed(const std::filesystem::path& file) {
    standins::backend::Database database(file, standins::backend::BackendSchema::All());
    const standins::backend::PhotoStore photos(standins::backend::BackendServer::DefaultPhotoFolder(file));
    if (!standins::backend::SeedData::Fill(database, photos, engine::text::Now())) {
        std::cerr << "pelmar-backend: " << file.string()
                  << " holds users already; --seed fills a fresh database\n";
        return 1;
    }
    std::cout << "filled " << file.string() << " with example content; the demo user's phone number is "
              << standins::backend::SeedData::kDemoPhone << "\n";
    return 0;
}

int Serve(const BackendCommandLine& command, const std::filesystem::path& file) {
    standins::backend::BackendOptions options;
    options.database = file;
    options.latestVersion = command.latestVersion;
    options.updateUrl = command.updateUrl;
    if (command.smsLimits)
        options.smsRates = standins::backend::SmsRates::Standard();
    // One write per line: the lines come from one thread of the server's, after the requests.
    options.log = [](const std::string& line) { std::cerr << ("pelmar-backend: " + line + "\n"); };
    if (!command.settings.empty()) {
        const auto appkey = AppkeyOf(command.settings);
        if (!appkey) {
            std::cerr << "pelmar-backend: cannot read the settings file " << command.settings << "\n";
            return 1;
        }
        options.appkey = *appkey;
    }

    // The stop signals are taken by sigwait below, so they must reach no other thread: block
    // them before the server starts its threads, which inherit the mask.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    standins::backend::BackendServer server(std::move(options));
    if (!server.Start(command.host, command.port))
        return 1;
    int signal = 0;
    sigwait(&stopSignals, &signal);
    std::cerr << "pelmar-backend: stopping\n";
    server.Stop();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto command = ParseBackendCommandLine(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!command) {
        std::cerr << "pelmar-backend: " << error << "\n" << BackendUsage();
        return 2;
    }
    if (command->help) {
        std::cout << BackendUsage();
        return 0;
    }
    // Its default database lies in the application's data folder.
    engine::Application::Configure({Product::kName, Product::kVersion});
    const std::filesystem::path file = DatabaseFile(*command);
    try {
        if (file.has_parent_path())
            std::filesystem::create_directories(file.parent_path());
        if (command->seed)
            return Seed(file);
        return command->smsOutbox ? PrintOutbox(file, command->phone) : Serve(*command, file);
    } catch (const std::exception& e) {
        std::cerr << "pelmar-backend: " << e.what() << "\n";
        return 1;
    }
}
