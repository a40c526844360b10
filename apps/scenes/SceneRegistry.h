#pragma once
// The composition root: every scene and template the application can use, registered under its
// name in build order. Each family registers its own.

void RegisterApplicationScenes();
