// The calling convention between the native bridge and the rule scripts,
// evaluated on its own before them: the value of this file is the function
// the bridge calls for every entry. It captures the engine's JSON and Reflect
// functions first, so scripts that replace them cannot change how arguments
// arrive or answers leave.
(function (parse, stringify, apply, freeze, isFrozen, keys) {
    "use strict";
    function describe(error) {
        try { return String(error); } catch (ignored) { return "an exception that cannot be shown"; }
    }
    function entryOf(name) {
        var engine = typeof AssignmentEngine === "undefined" ? undefined : AssignmentEngine;
        if (engine === null || (typeof engine !== "object" && typeof engine !== "function"))
            throw "AssignmentEngine is not defined";
        var entry = engine[name];
        if (typeof entry !== "function")
            throw "AssignmentEngine." + name + " is not a function";
        return entry;
    }
    // A value several calls receive cannot be changed by one of them for the next.
    function deepFreeze(value) {
        if (value !== null && typeof value === "object" && !isFrozen(value)) {
            freeze(value);
            var names = keys(value);
            for (var i = 0; i < names.length; ++i)
                deepFreeze(value[names[i]]);
        }
        return value;
    }
    // mode 0: argumentsText is one argument list. 1: a list of argument lists,
    // answered with the list of their answers' texts. 2: {values, calls}, each
    // call [entry name, [value indexes], value index] receiving the listed
    // values as one array and the last value, answered like 1.
    return function (name, argumentsText, mode) {
        try {
            var args = parse(argumentsText);
            if (mode === 0)
                return [true, stringify(apply(entryOf(name), undefined, args))];
            var answers = [];
            if (mode === 1) {
                var entry = entryOf(name);
                for (var i = 0; i < args.length; ++i)
                    answers.push(stringify(apply(entry, undefined, args[i])));
                return [true, answers];
            }
            var values = args.values;
            for (var v = 0; v < values.length; ++v)
                deepFreeze(values[v]);
            for (var c = 0; c < args.calls.length; ++c) {
                var call = args.calls[c];
                var list = [];
                for (var k = 0; k < call[1].length; ++k)
                    list.push(values[call[1][k]]);
                answers.push(stringify(apply(entryOf(call[0]), undefined, [list, values[call[2]]])));
            }
            return [true, answers];
        } catch (error) {
            return [false, describe(error)];
        }
    };
})(JSON.parse, JSON.stringify, Reflect.apply, Object.freeze, Object.isFrozen, Object.keys)
