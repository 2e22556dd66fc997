#include "data/schema.h"

namespace tv::data {
namespace {

// Sizes: the entry boxes' limits where the windows have them (a company's
// modem number must fit a group table's 25 characters); no limit where the
// windows set none (names, unit numbers, messages of up to 350 characters).
db::TableDef personsTable() { return {"Persons", {{"Name", 0}, {"Pin", 0}, {"Company", 0}}, {}}; }
db::TableDef pagingTable() { return {"Paging", {{"Paging_Co", 20}, {"Modem_Num", 25}, {"Password", 25}}, {"Paging_Co"}}; }
db::TableDef queueTable() { return {"Queue", {{"QPin", 0}, {"QMessage", 0}}, {}}; }
db::TableDef preDefinedTable() { return {"PreDefined", {{"Topic", 0}, {"Message", 0}}, {}}; }

}  // namespace

void ensureSchema(db::Database& database) {
    db::Transaction transaction(database);
    bool relationSideCreated = false;
    if (!database.tableExists("Persons")) {
        database.createTable(personsTable());
        database.createIndex("Persons", {"Name", {"Name"}, false});
        database.createIndex("Persons", {"Company", {"Company"}, false});  // the relation's lookups
        relationSideCreated = true;
    }
    if (!database.tableExists("Paging")) {
        database.createTable(pagingTable());
        database.createIndex("Paging", {"Modem_Num", {"Modem_Num"}, false});
        relationSideCreated = true;
    }
    if (!database.tableExists("Queue")) database.createTable(queueTable());
    if (!database.tableExists("PreDefined")) {
        database.createTable(preDefinedTable());
        database.createIndex("PreDefined", {"Topic", {"Topic"}, false});
    }
    // A trigger pair, not a foreign key: it refuses exactly the delete (and
    // the change of a Paging_Co) that persons still name, and still takes
    // a person whose company is not in Paging, as stored data may have.
    if (relationSideCreated) database.createRelation({"PagingPersons", "Paging", "Paging_Co", "Persons", "Company"});
    transaction.commit();
}

bool isGroupTable(std::string_view tableName) { return tableName.substr(0, 5) == "GROUP"; }

std::string groupTableName(std::string_view typedName) {
    const auto first = typedName.find_first_not_of(' ');
    if (first == std::string_view::npos) return "GROUP";
    const auto last = typedName.find_last_not_of(' ');
    return "GROUP" + std::string(typedName.substr(first, last - first + 1));
}

void createGroupTable(db::Database& database, std::string_view tableName) {
    database.createTable(
        {std::string(tableName), {{"GroupPerson", 25}, {"GroupPersonPin", 25}, {"GroupModemNumber", 25}}, {"GroupPerson"}});
}

}  // namespace tv::data
