/*
 * Keeps teams, memberships and chat messages in three tables and answers the questions the team
 * scripts ask of them. Create and Leave take several statements and open no transaction
 * themselves, so the caller must wrap them in one to have them happen as a whole. Unread counts
 * rest on message ids: MarkRead stores the highest id in the member's row, and OfUser counts the
 * messages above it.
 */
#include "standins/backend/TeamTable.h"

namespace standins::backend {

// AUTOINCREMENT never hands out a used message id again, so a later message is above every stored
// lastread. The key of team_members allows one row per user and team. The cascades work only while
// foreign keys are enforced on the connection.
const std::string_view TeamTable::kSchema = R"(
CREATE TABLE IF NOT EXISTS teams (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT NOT NULL,
    ownerid INTEGER NOT NULL REFERENCES users(userid),
    addtime TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS team_members (
    teamid INTEGER NOT NULL REFERENCES teams(id) ON DELETE CASCADE,
    userid INTEGER NOT NULL REFERENCES users(userid),
    joined INTEGER NOT NULL,
    lastread INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (teamid, userid)
);
CREATE INDEX IF NOT EXISTS team_members_user ON team_members(userid);
CREATE TABLE IF NOT EXISTS team_messages (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    teamid INTEGER NOT NULL REFERENCES teams(id) ON DELETE CASCADE,
    userid INTEGER NOT NULL REFERENCES users(userid),
    content TEXT NOT NULL,
    addtime TEXT NOT NULL
);
CREATE INDEX IF NOT EXISTS team_messages_team ON team_messages(teamid, addtime);
)";

std::int64_t TeamTable::Create(std::string_view name, std::int64_t owner,
                               const std::vector<std::int64_t>& members, std::string_view now) {
    connection_.Query("INSERT INTO teams (name, ownerid, addtime) VALUES (?, ?, ?)", name, owner, now).Run();
    // Must be read before the joins, whose inserts replace the last id.
    const std::int64_t teamid = connection_.lastInsertId();
    // The owner joins first; `joined` orders the members for the hand-over of the team.
    std::int64_t order = 0;
    // The number advances even when a repeated member is ignored, so gaps are normal. Owner 7 with
    // members 12, 12, 15 gets 7 at 0, 12 at 1 and 15 at 3; only the order matters.
    const auto join = [&](std::int64_t userid) {
        connection_
            .Query("INSERT OR IGNORE INTO team_members (teamid, userid, joined) VALUES (?, ?, ?)", teamid,
                   userid, order++)
            .Run();
    };
    join(owner);
    for (const std::int64_t member : members) join(member);
    return teamid;
}

// The join on the user's own row limits the list to their teams and supplies lastread. With
// messages 3, 8 and 9 and lastread 8, the team has three messages and one unread.
std::vector<TeamSummary> TeamTable::OfUser(std::int64_t userid) {
    SqliteStatement& statement = connection_.Query(
        "SELECT t.id, t.name, "
        "(SELECT COUNT(*) FROM team_members m WHERE m.teamid = t.id), "
        "(SELECT COUNT(*) FROM team_messages g WHERE g.teamid = t.id), "
        "(SELECT COUNT(*) FROM team_messages g WHERE g.teamid = t.id AND g.id > own.lastread) "
        "FROM teams t JOIN team_members own ON own.teamid = t.id AND own.userid = ? "
        "ORDER BY t.id DESC",
        userid);
    std::vector<TeamSummary> teams;
    while (statement.Step())
        teams.push_back(
            {statement.Int(0), statement.Text(1), statement.Int(2), statement.Int(3), statement.Int(4)});
    return teams;
}

std::optional<std::int64_t> TeamTable::OwnerOf(std::int64_t teamid) {
    SqliteStatement& statement = connection_.Query("SELECT ownerid FROM teams WHERE id = ?", teamid);
    if (!statement.Step())
        return std::nullopt;
    const std::int64_t owner = statement.Int(0);
    // Only one row is read, so the statement is reset to end the read before the caller writes.
    statement.Reset();
    return owner;
}

bool TeamTable::IsMember(std::int64_t teamid, std::int64_t userid) {
    SqliteStatement& statement = connection_.Query(
        "SELECT COUNT(*) FROM team_members WHERE teamid = ? AND userid = ?", teamid, userid);
    const bool member = statement.Step() && statement.Int(0) == 1;
    statement.Reset();
    return member;
}

std::vector<Author> TeamTable::Members(std::int64_t teamid) {
    return Authors(
        connection_.Query("SELECT u.userid, u.username, u.headurl, u.photo FROM team_members m JOIN users u "
                          "ON u.userid = m.userid "
                          "WHERE m.teamid = ? ORDER BY m.joined",
                          teamid));
}

void TeamTable::AddMessage(std::int64_t teamid, std::int64_t userid, std::string_view content,
                           std::string_view now) {
    connection_
        .Query("INSERT INTO team_messages (teamid, userid, content, addtime) VALUES (?, ?, ?, ?)", teamid,
               userid, content, now)
        .Run();
}

// An empty anchor sets no time limit; otherwise messages added after it are left out, so new ones
// do not shift the later pages. The id settles the order of messages with the same addtime.
std::vector<TeamMessage> TeamTable::Messages(std::int64_t teamid, const Page& page) {
    SqliteStatement& statement = connection_.Query(
        "SELECT g.id, g.userid, u.username, u.headurl, u.photo, g.content, g.addtime "
        "FROM team_messages g JOIN users u ON u.userid = g.userid "
        "WHERE g.teamid = ?1 AND (?2 = '' OR g.addtime <= ?2) "
        "ORDER BY g.addtime DESC, g.id DESC LIMIT ?3 OFFSET ?4",
        teamid, page.anchor, page.count, page.start);
    std::vector<TeamMessage> messages;
    while (statement.Step()) {
        messages.push_back({statement.Int(0),
                            {statement.Int(1), statement.Text(2), statement.Text(3), statement.Text(4)},
                            statement.Text(5),
                            statement.Text(6)});
    }
    return messages;
}

// For a team without messages the maximum is NULL, which COALESCE turns into 0 because lastread is
// NOT NULL.
void TeamTable::MarkRead(std::int64_t teamid, std::int64_t userid) {
    connection_
        .Query(
            "UPDATE team_members SET lastread = (SELECT COALESCE(MAX(id), 0) FROM team_messages WHERE teamid "
            "= ?1) "
            "WHERE teamid = ?1 AND userid = ?2",
            teamid, userid)
        .Run();
}

void TeamTable::Rename(std::int64_t teamid, std::string_view name) {
    connection_.Query("UPDATE teams SET name = ? WHERE id = ?", name, teamid).Run();
}

// The member goes first, so that the search for the next owner cannot find them. If owner 7 leaves
// 12 and 15, who joined in that order, 12 takes over.
void TeamTable::Leave(std::int64_t teamid, std::int64_t userid) {
    connection_.Query("DELETE FROM team_members WHERE teamid = ? AND userid = ?", teamid, userid).Run();
    SqliteStatement& next =
        connection_.Query("SELECT userid FROM team_members WHERE teamid = ? ORDER BY joined LIMIT 1", teamid);
    if (!next.Step()) {
        // Nobody is left; the team's messages go with it through the cascade.
        connection_.Query("DELETE FROM teams WHERE id = ?", teamid).Run();
        return;
    }
    const std::int64_t heir = next.Int(0);
    next.Reset();
    // The last condition makes this a hand-over only when the leaver was the owner; for anyone
    // else it matches no row.
    connection_.Query("UPDATE teams SET ownerid = ? WHERE id = ? AND ownerid = ?", heir, teamid, userid)
        .Run();
}

std::vector<Author> TeamTable::OtherUsers(std::int64_t userid, int limit) {
    return Authors(connection_.Query(
        "SELECT userid, username, headurl, photo FROM users WHERE userid <> ? ORDER BY userid LIMIT ?",
        userid, limit));
}

bool TeamTable::UserExists(std::int64_t userid) {
    SqliteStatement& statement = connection_.Query("SELECT COUNT(*) FROM users WHERE userid = ?", userid);
    const bool exists = statement.Step() && statement.Int(0) == 1;
    statement.Reset();
    return exists;
}

// Expects the columns userid, username, headurl and photo in that order, and reads the statement
// to its end.
std::vector<Author> TeamTable::Authors(SqliteStatement& statement) {
    std::vector<Author> authors;
    while (statement.Step())
        authors.push_back({statement.Int(0), statement.Text(1), statement.Text(2), statement.Text(3)});
    return authors;
}

}  // namespace standins::backend
