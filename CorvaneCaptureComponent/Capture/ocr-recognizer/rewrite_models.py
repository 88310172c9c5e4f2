"""Rewrites the detection and recognition graphs into forms OpenCV 4.6 imports.

    rewrite_models.py <det.onnx> <rec.onnx> <out-folder>

OpenCV 4.6 cannot import the published graphs: Clip takes its bounds as
inputs, Reshape shapes are computed from Shape nodes at run time, Squeeze
and ReduceMean are not understood, and a Mul by a vector along the last axis
is taken for a per-channel scale on axis 1. Each is replaced by operators it
does import with the same result:

  Clip(x, lo, hi)                 -> Clip with min/max attributes
  Reshape(x, <computed shape>)    -> Reshape(x, <constant>), -1 for the one
                                     dimension that follows the input width
  Squeeze(x)                      -> Reshape(x, <constant>)
  ReduceMean(x, axes=[-1])        -> MatMul(x, ones(C, C) / C): the mean
                                     repeated along the axis, as the layer
                                     norms here only broadcast it back
                                     against x (OpenCV 4.6 cannot broadcast
                                     a Div between two computed tensors)
  Mul(x, v), v of shape (C,)      -> MatMul(x, diag(v))   (rank-3 x only)

The batch is fixed at 1. The computed shapes are worked out by shape
inference at two input widths; a dimension that differs between them is
the free one.
"""

import os
import sys

import numpy as np
import onnx
from onnx import helper, numpy_helper, shape_inference

PROBE_WIDTHS = (320, 640)


def _constants(graph):
    values = {}
    for node in graph.node:
        if node.op_type == "Constant":
            for attribute in node.attribute:
                if attribute.name == "value":
                    values[node.output[0]] = numpy_helper.to_array(attribute.t)
    for initializer in graph.initializer:
        values[initializer.name] = numpy_helper.to_array(initializer)
    return values


def _with_input_shape(model, shape):
    probe = onnx.ModelProto()
    probe.CopyFrom(model)
    dims = probe.graph.input[0].type.tensor_type.shape.dim
    for dim, value in zip(dims, shape):
        dim.Clear()
        dim.dim_value = value
    return probe


def _shapes(model):
    """Every known tensor shape of the model (all dimensions concrete or None)."""
    inferred = shape_inference.infer_shapes(model)
    shapes = {}
    for info in list(inferred.graph.value_info) + list(inferred.graph.input) + list(inferred.graph.output):
        dims = info.type.tensor_type.shape.dim
        shapes[info.name] = [d.dim_value if d.HasField("dim_value") else None for d in dims]
    return shapes


def _evaluate_shape_chain(name, producers, constants, shapes):
    """Evaluates the small integer computation (Shape/Cast/Slice/Concat/Squeeze) behind a shape input."""
    if name in constants:
        return np.array(constants[name]).astype(np.int64)
    node = producers[name]
    op = node.op_type
    attrs = {a.name: helper.get_attribute_value(a) for a in node.attribute}
    if op == "Shape":
        shape = shapes.get(node.input[0])
        if shape is None or None in shape:
            raise ValueError("unknown shape of %s" % node.input[0])
        return np.array(shape, dtype=np.int64)
    args = [_evaluate_shape_chain(i, producers, constants, shapes) for i in node.input]
    if op == "Cast":
        return args[0]
    if op == "Slice":
        data = args[0]
        starts, ends = attrs.get("starts"), attrs.get("ends")
        if starts is None:
            starts, ends = list(args[1]), list(args[2])
        return data[int(starts[0]):int(ends[0])]
    if op == "Concat":
        return np.concatenate([a.reshape(-1) for a in args])
    if op in ("Squeeze", "Unsqueeze"):
        return args[0].reshape(-1)
    raise ValueError("cannot evaluate %s in a shape computation" % op)


def _merge(first, second):
    """A constant shape valid for both probe widths: -1 where they differ, batch 1."""
    if len(first) != len(second):
        raise ValueError("shape ranks differ between probes")
    merged = [int(a) if a == b else -1 for a, b in zip(first, second)]
    if merged.count(-1) > 1:
        raise ValueError("more than one free dimension in %s / %s" % (first, second))
    return merged


def _probe_shapes(model, fixed_shape_at):
    return [_shapes(_with_input_shape(model, fixed_shape_at(w))) for w in PROBE_WIDTHS]


def _constant_node(name, array):
    return helper.make_node("Constant", [], [name], value=numpy_helper.from_array(array, name))


def rewrite(model, input_shape_at):
    """Returns the rewritten model; input_shape_at(width) gives the probe input shape."""
    model = onnx.ModelProto.FromString(model.SerializeToString())
    graph = model.graph
    counter = [0]

    def fresh(stem):
        counter[0] += 1
        return "corvane.%s.%d" % (stem, counter[0])

    # Reshapes are fixed one at a time, in order: shape inference only reaches
    # past a Reshape once its shape is a constant.
    while True:
        constants = _constants(graph)
        producers = {o: n for n in graph.node for o in n.output}
        pending = [n for n in graph.node
                   if n.op_type == "Reshape" and n.input[1] not in constants]
        if not pending:
            break
        node = pending[0]
        results = []
        for width in PROBE_WIDTHS:
            probe = _with_input_shape(model, input_shape_at(width))
            results.append(_evaluate_shape_chain(node.input[1], producers, constants, _shapes(probe)))
        merged = _merge(list(results[0]), list(results[1]))
        merged[0] = 1
        name = fresh("shape")
        graph.node.insert(list(graph.node).index(node), _constant_node(name, np.array(merged, dtype=np.int64)))
        node.input[1] = name

    probes = _probe_shapes(model, input_shape_at)
    constants = _constants(graph)
    rebuilt = []
    for node in graph.node:
        op = node.op_type
        attrs = {a.name: helper.get_attribute_value(a) for a in node.attribute}
        if op == "Clip" and len(node.input) > 1:
            bounds = {}
            for key, index in (("min", 1), ("max", 2)):
                if len(node.input) > index and node.input[index]:
                    if node.input[index] not in constants:
                        raise ValueError("Clip bound %s is not a constant" % node.input[index])
                    bounds[key] = float(np.array(constants[node.input[index]]).reshape(-1)[0])
            rebuilt.append(helper.make_node("Clip", [node.input[0]], list(node.output), name=node.name, **bounds))
            continue
        if op == "Squeeze":
            shape = _merge(probes[0][node.output[0]], probes[1][node.output[0]])
            shape[0] = 1
            name = fresh("shape")
            rebuilt.append(_constant_node(name, np.array(shape, dtype=np.int64)))
            rebuilt.append(helper.make_node("Reshape", [node.input[0], name], list(node.output), name=node.name))
            continue
        if op == "ReduceMean" and list(attrs.get("axes", [])) == [-1] and attrs.get("keepdims", 1) == 1:
            channels = probes[0][node.input[0]][-1]
            name = fresh("mean")
            rebuilt.append(_constant_node(name, np.full((channels, channels), 1.0 / channels, dtype=np.float32)))
            rebuilt.append(helper.make_node("MatMul", [node.input[0], name], list(node.output), name=node.name))
            continue
        if op == "Mul" and node.input[1] in constants:
            vector = np.array(constants[node.input[1]])
            rank = len(probes[0].get(node.input[0]) or [])
            if vector.ndim == 1 and vector.size > 1 and rank == 3:
                name = fresh("scale")
                rebuilt.append(_constant_node(name, np.diag(vector.astype(np.float32))))
                rebuilt.append(helper.make_node("MatMul", [node.input[0], name], list(node.output), name=node.name))
                continue
        if op == "Add" and node.input[1] in constants:
            vector = np.array(constants[node.input[1]])
            rank = len(probes[0].get(node.input[0]) or [])
            if vector.ndim == 1 and vector.size > 1 and rank == 3:
                # Added along axis 1 of the transposed tensor, where OpenCV
                # applies a per-channel bias.
                flipped, summed, name = fresh("flip"), fresh("sum"), fresh("bias")
                rebuilt.append(helper.make_node("Transpose", [node.input[0]], [flipped], perm=[0, 2, 1]))
                rebuilt.append(_constant_node(name, vector.astype(np.float32).reshape(1, -1, 1)))
                rebuilt.append(helper.make_node("Add", [flipped, name], [summed], name=node.name))
                rebuilt.append(helper.make_node("Transpose", [summed], list(node.output), perm=[0, 2, 1]))
                continue
        rebuilt.append(node)
    del graph.node[:]
    graph.node.extend(rebuilt)
    _prune(graph)
    # OpenCV works out every layer's shape once while importing, from the
    # declared input; left dynamic, it reads the free dimensions as 0.
    fixed = _with_input_shape(model, input_shape_at(PROBE_WIDTHS[0]))
    return fixed


def _prune(graph):
    """Drops nodes nothing reads any more (the run-time shape computations)."""
    needed = {o.name for o in graph.output}
    kept = []
    for node in reversed(list(graph.node)):
        if any(o in needed for o in node.output):
            kept.append(node)
            needed.update(i for i in node.input if i)
    kept.reverse()
    del graph.node[:]
    graph.node.extend(kept)


def main(argv):
    if len(argv) != 4:
        sys.stderr.write(__doc__)
        return 2
    detection, recognition, folder = argv[1:]
    os.makedirs(folder, exist_ok=True)
    rows = ((detection, "det.onnx", lambda w: [1, 3, w, w]),
            (recognition, "rec.onnx", lambda w: [1, 3, 48, w]))
    for source, target, shape_at in rows:
        rewritten = rewrite(onnx.load(source), shape_at)
        scratch = os.path.join(folder, target + ".tmp")
        onnx.save(rewritten, scratch)
        os.replace(scratch, os.path.join(folder, target))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
