#pragma once
// Forward declarations of the core's types, for headers that only point to them: include this
// instead of GameObject.h or Component.h where a pointer or a reference is all a header needs.

namespace engine {

class Object;
class GameObject;
class Transform;
class Component;
class MethodTable;
class Routine;
class Templates;
class SceneManager;

template <class T>
class Ref;
template <class T>
class InstanceSlot;

}  // namespace engine
