#pragma once
// The composition root: every scene and template the application can use, registered under its
// name in build order. Each family registers its own; placeholders then fill the names of the
// scene tables and tab views that no family has built.

void RegisterApplicationScenes();
