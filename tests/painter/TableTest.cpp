/*
 * Makes CSV tables from recipes and checks their text, or that the recipe is refused.
 */
#include "Makers.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

using namespace painter;

namespace {

std::string table(const std::string& recipe)
{
    const TempFolder folder;
    const RecipeFile file(folder.write("area.yaml", "define: {rows: [[1, Nemo, 40], [2, 'Dory, blue', 52]]}\n"
                                                    "res_fish:\n  kinds.csv: " +
                                                        recipe + "\n"));
    return make(file.assets().at(0));
}

} // namespace

TEST(Table, WritesAHeaderAndALineForEachRow)
{
    // The cells are worked out for each row, so 40/2 gives 20, and the comma in a name brings
    // quotes round it.
    EXPECT_EQ(table("{header: [ID, Name, Size], rows: {id name size: $rows}, cells: [$id, $name, '$(size/2)']}"),
              "ID,Name,Size\n1,Nemo,20\n2,\"Dory, blue\",26\n");
}

TEST(Table, AHeaderMustMatchTheCells)
{
    // One heading for two cells.
    EXPECT_THROW(table("{header: [ID], rows: {id name size: $rows}, cells: [$id, $name]}"), RecipeError);
}
