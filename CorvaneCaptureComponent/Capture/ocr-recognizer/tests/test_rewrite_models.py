"""The rewritten graphs compute what the original operators compute.

A small graph holding every operator form the rewrite replaces (Clip with
bound inputs, reshapes whose shapes come from Shape nodes, Squeeze, the
layer norm's ReduceMean, a Mul and an Add by a vector along the last axis)
is rewritten and run by OpenCV at several widths; its outputs are compared
with a direct computation of the original operators. When the built models
are given (CORVANE_OCR_MODELS), the rewritten recognition model must read a
rendered line, and neither model may keep an operator OpenCV 4.6 rejects.
"""

import os
import sys
import unittest

import numpy as np
import onnx
from onnx import TensorProto, helper, numpy_helper

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

import rewrite_models  # noqa: E402

try:
    import cv2
except ImportError:  # the test needs OpenCV's Python binding (python3-opencv)
    cv2 = None

CHANNELS = 4
GAMMA = np.array([0.5, -1.0, 2.0, 1.5], dtype=np.float32)
BETA = np.array([0.1, 0.2, -0.3, 0.0], dtype=np.float32)


def const(name, array):
    return helper.make_node("Constant", [], [name], value=numpy_helper.from_array(np.asarray(array), name))


def original_graph():
    """x [1, C, 1, W] → y [1, C, W], the way the published recognition graph is written."""
    n = [
        const("lo", np.array(0.0, np.float32)), const("hi", np.array(6.0, np.float32)),
        helper.make_node("Clip", ["x", "lo", "hi"], ["clipped"]),
        # flatten to [N, C, -1] from the tensor's own shape
        helper.make_node("Shape", ["clipped"], ["s0"]),
        helper.make_node("Slice", ["s0"], ["head"], axes=[0], starts=[0], ends=[2]),
        const("minus1", np.array([-1], np.int64)),
        helper.make_node("Concat", ["head", "minus1"], ["flat_shape"], axis=0),
        helper.make_node("Reshape", ["clipped", "flat_shape"], ["flat"]),
        helper.make_node("Transpose", ["flat"], ["seq"], perm=[0, 2, 1]),
        # layer norm over the last axis
        helper.make_node("ReduceMean", ["seq"], ["mean"], axes=[-1]),
        helper.make_node("Sub", ["seq", "mean"], ["centred"]),
        const("two", np.array(2.0, np.float32)),
        helper.make_node("Pow", ["centred", "two"], ["squared"]),
        helper.make_node("ReduceMean", ["squared"], ["variance"], axes=[-1]),
        const("eps", np.array(1e-5, np.float32)),
        helper.make_node("Add", ["variance", "eps"], ["variance_eps"]),
        helper.make_node("Sqrt", ["variance_eps"], ["deviation"]),
        helper.make_node("Div", ["centred", "deviation"], ["normed"]),
        const("gamma", GAMMA), helper.make_node("Mul", ["normed", "gamma"], ["scaled"]),
        const("beta", BETA), helper.make_node("Add", ["scaled", "beta"], ["shifted"]),
        # back to [N, 1, W, C] with the width read at run time, then [N, C, 1, W]
        helper.make_node("Shape", ["shifted"], ["s1"]),
        helper.make_node("Cast", ["s1"], ["s1i"], to=TensorProto.INT64),
        helper.make_node("Slice", ["s1i"], ["width"], axes=[0], starts=[1], ends=[2]),
        const("zero", np.array([0], np.int64)), const("one", np.array([1], np.int64)),
        const("chan", np.array([CHANNELS], np.int64)),
        helper.make_node("Concat", ["zero", "one", "width", "chan"], ["back_shape"], axis=0),
        helper.make_node("Reshape", ["shifted", "back_shape"], ["back"]),
        helper.make_node("Transpose", ["back"], ["image"], perm=[0, 3, 1, 2]),
        helper.make_node("Squeeze", ["image"], ["y"], axes=[2]),
    ]
    graph = helper.make_graph(
        n, "original",
        [helper.make_tensor_value_info("x", TensorProto.FLOAT, [1, CHANNELS, 1, "W"])],
        [helper.make_tensor_value_info("y", TensorProto.FLOAT, [1, CHANNELS, "W"])])
    return helper.make_model(graph, opset_imports=[helper.make_opsetid("", 11)])


def reference(x):
    """The original operators, computed directly."""
    seq = np.clip(x, 0.0, 6.0).reshape(1, CHANNELS, -1).transpose(0, 2, 1)
    centred = seq - seq.mean(axis=-1, keepdims=True)
    normed = centred / np.sqrt((centred ** 2).mean(axis=-1, keepdims=True) + 1e-5)
    shifted = normed * GAMMA + BETA
    return shifted.reshape(1, 1, -1, CHANNELS).transpose(0, 3, 1, 2).reshape(1, CHANNELS, -1)


def run(model, x):
    path = os.path.join(os.environ.get("TMPDIR", "/tmp"), "corvane-rewrite-%d.onnx" % os.getpid())
    onnx.save(model, path)
    try:
        net = cv2.dnn.readNetFromONNX(path)
    finally:
        os.unlink(path)
    net.enableFusion(False)
    outputs = []
    for sample in x:
        net.setInput(sample)
        outputs.append(net.forward().copy())
    return outputs


@unittest.skipIf(cv2 is None, "python3-opencv is not installed")
class RewriteTest(unittest.TestCase):
    def setUp(self):
        self.rewritten = rewrite_models.rewrite(original_graph(), lambda w: [1, CHANNELS, 1, w])

    def test_rewritten_graph_has_only_operators_opencv_imports(self):
        ops = {node.op_type for node in self.rewritten.graph.node}
        for op in ("Shape", "Squeeze", "ReduceMean", "Cast"):
            self.assertNotIn(op, ops)
        clips = [node for node in self.rewritten.graph.node if node.op_type == "Clip"]
        self.assertEqual([len(c.input) for c in clips], [1])
        bounds = {a.name: a.f for a in clips[0].attribute}
        self.assertEqual(bounds, {"min": 0.0, "max": 6.0})

    def test_outputs_match_the_original_operators_at_every_width(self):
        rng = np.random.default_rng(7)
        samples = [rng.uniform(-2, 8, (1, CHANNELS, 1, w)).astype(np.float32) for w in (5, 40, 13, 40)]
        for sample, got in zip(samples, run(self.rewritten, samples)):
            with self.subTest(width=sample.shape[3]):
                want = reference(sample)
                self.assertEqual(got.shape, want.shape)
                np.testing.assert_allclose(got, want, rtol=1e-4, atol=1e-4)

    def test_a_shape_with_two_free_dimensions_is_refused(self):
        with self.assertRaises(ValueError):
            rewrite_models._merge([1, 4, 8], [1, 8, 16])


MODELS = os.environ.get("CORVANE_OCR_MODELS")


@unittest.skipIf(cv2 is None or not MODELS, "the built models are not given")
class BuiltModelsTest(unittest.TestCase):
    def test_no_operator_opencv_rejects_is_left(self):
        for name in ("det.onnx", "rec.onnx"):
            with self.subTest(model=name):
                model = onnx.load(os.path.join(MODELS, name))
                ops = {node.op_type for node in model.graph.node}
                self.assertFalse(ops & {"Shape", "Squeeze", "ReduceMean"}, ops)
                self.assertTrue(all(len(n.input) == 1 for n in model.graph.node if n.op_type == "Clip"))

    def test_recognition_model_reads_a_rendered_line(self):
        from PIL import Image, ImageDraw, ImageFont
        font_path = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"
        if not os.path.exists(font_path):
            self.skipTest("fonts-noto-cjk is not installed")
        text = "尺寸1080×1920，周五前交"
        image = Image.new("RGB", (380, 40), "white")
        ImageDraw.Draw(image).text((6, 5), text, font=ImageFont.truetype(font_path, 24), fill="black")
        bgr = np.asarray(image)[:, :, ::-1].astype(np.float32)
        width = int(np.ceil(48 * bgr.shape[1] / bgr.shape[0]))
        resized = cv2.resize(bgr, (width, 48)) / 127.5 - 1.0
        with open(os.path.join(MODELS, "ppocr_keys_v1.txt"), encoding="utf-8") as f:
            characters = [""] + f.read().split("\n")
        if characters[-1] == "":
            characters.pop()
        characters.append(" ")
        (scores,) = run(onnx.load(os.path.join(MODELS, "rec.onnx")), [resized.transpose(2, 0, 1)[None]])
        best = scores[0].argmax(axis=-1)
        read = "".join(characters[c] for i, c in enumerate(best) if c and (i == 0 or c != best[i - 1]))
        self.assertEqual(read, text)


if __name__ == "__main__":
    unittest.main()
