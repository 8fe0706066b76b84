# check_layers.cmake on a small tree of its own, written into WORK_DIR: it must fail and name
# exactly the includes that break the layers, and let the allowed ones pass.
#
# cmake -DWORK_DIR=... -DQT_HEADERS=... -DCHECK=check_layers.cmake -P check_layers_catches.cmake

cmake_minimum_required(VERSION 3.25)

set(tree "${WORK_DIR}/tree")
file(REMOVE_RECURSE "${WORK_DIR}")

function(write path)
    list(JOIN ARGN "\n" lines)
    file(WRITE "${tree}/${path}" "${lines}\n")
endfunction()

# vpcore: money and card (listed with relative paths, as the build lists its own).
write(app/money.h "#pragma once" "#include <QString>")
write(app/money.cpp "#include \"app/money.h\"" "#include <QWidget>" "#include <cmath>")
write(cards/card.h "#pragma once" "#  include <QtGui/QImage>" "#include <QtCore/QList>")
write(table/gametable.cpp "#include \"tools/vpcalc/handarguments.h\"" "#include \"cards/card.h\"")
# The windows may use any of Qt.
write(table/gametablewindow.h "#include <QWidget>" "#include \"cards/card.h\"")
# The engine: its own files and vpcore's are fine, a window is not.
write(analysis/drawtable.h "#pragma once" "#include \"cards/card.h\"" "#include <QStringList>")
write(analysis/drawtable.cpp "#include \"drawtable.h\"" "#include \"analysis/drawtable.h\""
      "#include \"table/gametablewindow.h\"")
# The coach's model: vpcore, the engine and its own files, not the coach's window.
write(coach/coachsession.h "#pragma once" "#include \"analysis/drawtable.h\"" "#include \"app/money.h\""
      "#include <QJsonDocument>")
write(coach/coachsession.cpp "#include \"coach/coachsession.h\"" "#include \"coach/coachwindow.h\""
      "#include <QtCharts/QChart>")
write(coach/coachwindow.h "#pragma once" "#include <QWidget>" "#include \"coach/coachsession.h\"")
# tools/ and their tests may include tools/; a build tree inside the sources is not read.
write(tools/vpcalc/handarguments.h "#include \"cards/card.h\"" "#include <QTextStream>")
write(tests/tools/test_vpcalc.cpp "#include \"tools/vpcalc/handarguments.h\"" "#include <QTest>")
write(build/CMakeCache.txt "")
write(build/moc_handarguments.cpp "#include \"../tools/vpcalc/handarguments.h\"")
write(vpcore_sources.txt app/money.h app/money.cpp cards/card.h table/gametable.cpp)
write(coach_model_sources.txt coach/coachsession.h coach/coachsession.cpp)

execute_process(
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${tree} -DBINARY_DIR=${WORK_DIR}/elsewhere
            -DQT_HEADERS=${QT_HEADERS} -DVPCORE_SOURCES=${tree}/vpcore_sources.txt
            -DCOACH_MODEL_SOURCES=${tree}/coach_model_sources.txt -P ${CHECK}
    RESULT_VARIABLE status
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)

string(REGEX MATCHALL "[^\n]*: #include [^\n]*" reported "${output}")
list(SORT reported)
set(expected
    "analysis/drawtable.cpp: #include \"table/gametablewindow.h\" (analysis/ includes a file of neither vpcore nor analysis/)"
    "app/money.cpp: #include <QWidget> (QtWidgets header in vpcore)"
    "cards/card.h: #include <QtGui/QImage> (QtGui header in vpcore)"
    "coach/coachsession.cpp: #include \"coach/coachwindow.h\" (the coach's model includes a file of neither vpcore, analysis/ nor the model)"
    "coach/coachsession.cpp: #include <QtCharts/QChart> (QtCharts header in the coach's model)"
    "table/gametable.cpp: #include \"tools/vpcalc/handarguments.h\" (from tools/, outside tools/)"
    "table/gametable.cpp: #include \"tools/vpcalc/handarguments.h\" (vpcore includes a file that is not vpcore's)"
)
if(status EQUAL 0 OR NOT reported STREQUAL expected)
    list(JOIN expected "\n" expected_lines)
    message("expected the lines\n${expected_lines}\nbut the check printed\n${output}")
    message(FATAL_ERROR "the check did not name exactly the broken includes (status ${status})")
endif()
message("the check names the seven broken includes and nothing else")
