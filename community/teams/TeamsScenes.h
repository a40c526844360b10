#pragma once
// The templates of the teams by name, and their registration with the composition root: the team
// chat with its message rows, the team detail with its member tiles, the rename view, and the
// creation view with its selectable user rows.

namespace teams {

struct TeamsTemplates {
    // The chat's view keeps its template's name, by which leaving the team finds it on the stack.
    static constexpr const char* groupMessageView = "GroupMessagePanel";
    static constexpr const char* messageItem = "GroupMessageItem";
    static constexpr const char* groupDetailView = "GroupDetailView";
    static constexpr const char* userItem = "GroupUserItem";
    static constexpr const char* updateGroupView = "UpdateGroupView";
    static constexpr const char* newGroupView = "NewGroupView";
    static constexpr const char* toggleUserItem = "GroupToggleUserItem";
};

// Registers every template of the family.
void Register();

// The builders' registrations, one per file.
void RegisterGroupMessageView();
void RegisterGroupDetailView();
void RegisterUpdateGroupView();
void RegisterNewGroupView();

}  // namespace teams
