#pragma once
// Where the HTTP test component downloads from, and the scene that carries it. The test host and
// the picture link are settings of the same settings file as the back end's:
//
//   { "httpTestHost": "127.0.0.1", "httpTestPicture": "http://127.0.0.1:8001/picture.png" }
//
// A host without a port gets the test server's port 8001. Defaults: host 127.0.0.1, and the
// picture "/picture.png" of the test server.

#include <filesystem>
#include <string>

class HttpTestLoader {
public:
    static constexpr const char* kSceneName = "HttpContorller";
    static constexpr const char* kDefaultHost = "127.0.0.1";
    static constexpr const char* kTestPort = "8001";

    struct Settings {
        std::string serverUrl;  // "http://" + host [+ ":8001"]
        std::string pictureUrl;
    };

    // A missing file or key gives the default; a value that is not a text gives the default with
    // a warning.
    [[nodiscard]] static Settings Load(const std::filesystem::path& file);
    [[nodiscard]] static Settings Current();

    // Registers the scene kSceneName: a widget root with the picture widget and the component.
    static void RegisterScene();

    HttpTestLoader() = delete;

private:
    static void BuildScene();
};
