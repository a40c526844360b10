#pragma once
// Every scene the application can load, registered under its name in build order.

void RegisterApplicationScenes();
