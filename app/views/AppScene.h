#pragma once
// The application scene "AppScene": the widget root with the parent of every view, the message
// layer, and the controller wired with the templates of the views (see AppTemplates). Every game
// and training scene returns to the application by loading it by name.

class AppScene {
public:
    static constexpr const char* kName = "AppScene";

    // Registers the scene and the templates it is wired with.
    static void Register();

    AppScene() = delete;

private:
    static void Build();
};
