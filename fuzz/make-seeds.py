#!/usr/bin/env python3
"""Writes the seed corpora of fuzz/corpus/ from the shipped assets and small hand-made samples of each format.

Run from the repository root after an asset format changes; the seeds are committed, what fuzzing finds is not.
"""
import json
import re
import pathlib
import shutil
import struct

ROOT = pathlib.Path(__file__).resolve().parent.parent
CORPUS = ROOT / "fuzz" / "corpus"
RESOURCES = ROOT / "assets" / "Resources"


def bson_document(fields):
    """A BSON document of string and 32-bit integer fields."""
    body = b""
    for name, value in fields.items():
        key = name.encode() + b"\0"
        if isinstance(value, int):
            body += b"\x10" + key + struct.pack("<i", value)
        else:
            text = value.encode() + b"\0"
            body += b"\x02" + key + struct.pack("<i", len(text)) + text
    return struct.pack("<i", len(body) + 5) + body + b"\0"


def wav(channels, bits, frames):
    """A PCM WAVE file of a short rising ramp."""
    width = bits // 8
    samples = b""
    for frame in range(frames):
        for _ in range(channels):
            samples += bytes([frame * 40 % 256]) if bits == 8 else struct.pack("<h", frame * 2000 - 16000)
    fmt = struct.pack("<HHIIHH", 1, channels, 8000, 8000 * channels * width, channels * width, bits)
    chunks = b"fmt " + struct.pack("<I", len(fmt)) + fmt + b"data" + struct.pack("<I", len(samples)) + samples
    return b"RIFF" + struct.pack("<I", 4 + len(chunks)) + b"WAVE" + chunks


def shipped(pattern, limit, largest=64 * 1024):
    files = sorted(p for p in RESOURCES.rglob(pattern) if p.stat().st_size <= largest)
    return [p.read_bytes() for p in files[:limit]]


def seeds():
    assets_json = shipped("*.json", 1000)
    manifest = (b'{"config":{"Version":"3","Data":{"minlevelforinterstitialshowing":5}},'
                b'"ab_test":{"percent":100,"data":{"A":{"distributionPercent":60,"MINLEVELFORINTERSTITIALSHOWING":7},'
                b'"B":{"distributionPercent":40}}}}')
    video = b'{"ContentType": "VIDEO", "PortraitUrl": "p.mp4", "LandscapeUrl": "l.mp4"}'
    image = b'{"ContentType": "IMAGE", "PortraitUrl": "p.png", "LandscapeUrl": "l.png"}'
    promotion = lambda app, art: b'{"AppBundleId": "' + app + b'", "Priority": 1, "Arts": [' + art + b"]}"
    levels = json.loads(next(RESOURCES.rglob("Data_Levels.json")).read_text())
    table = (ROOT / "game" / "levels" / "AdvertisingAbTestDataLevels5.cpp").read_text()
    built_in_table = re.search(r'R"json\((.*?)\)json"', table, re.S).group(1).encode()
    return {
        "json_compact": assets_json[:40] + [b'{"a":[1,2.5,-3e-7,true,false,null],"b":{"c":"\\u00e9\\n"}}', b"[]", b'"x"'],
        "serialized_value": [b"System.Int32\n42", b"System.String\n\"latte\"", b"System.Double\n0.1",
                             b"System.Boolean\ntrue", b"System.Object\n{\"a\":[1,2]}", b"\n[1,\"two\"]"],
        "base64": [b"", b"TWlsaw==", b"Q29mZmVl", b"SG9uZXkh\r\nU3Rhcg==", b"A===", b"////"],
        "csv": [b"key,en,de\nhello,Hello,Hallo\n[@comment] a note\nquote,\"a\"\",\"\"b\",c\n", b",,\n\r\n"],
        "version": [b"1.2.3", b"1.02", b" 3.1", b"1.2.3.4", b"+1.0", b"2147483647.0", b"1..2", b"-1.0"],
        "deep_link": [b"id\nmyapp://host/path/to?id=1&x=2", b"x\nmyapp://open?x=1&x=2", b"\nmyapp://a/b/c",
                      b"userid\nbrewdock://promo/cafe?userid=7&ref=a=b"],
        "data_source": [b"\0" + b'{"name":"saved","level":7}', b"\0{}", b"\0",
                        b"\1" + bson_document({"name": "saved", "level": 7}), b"\1" + bson_document({})],
        "persistent_storage": [b'{"install_id":"abc","install_date":"2026-12-28"}', b"{}", b"[1]", b"", b"{\"k\":3}"],
        "player_prefs": [b"1", b"0", b"0.5", b"1E+308", b"NaN", b"637000000000000000", b"-9223372036854775808",
                         b"[1,2,3]", b""],
        "image": shipped("*.png", 6, 4 * 1024),
        "wav": [wav(1, 8, 16), wav(2, 16, 16), wav(1, 16, 1)],
        "guid_map": [b'{"0123456789abcdef0123456789abcdef":"Assets/Resources/Sprites/Cup.png"}', b"{}", b"[]"],
        "level_table": [built_in_table, json.dumps(levels.get("levels", [])).encode(), b"[]", b"null", b"[0.3, 0.6, 0.9]",
                        b'"FirstLaunch"', b"2"] + shipped("Data_Levels.json", 1),
        "remote_config": [b'{"minLevelForInterstitialShowing":5,"isNeedShowInterstitialAfterResult":true,'
                          b'"countStarsByPercentProgress":"[0.3, 0.6, 0.9]","levels5":"[]"}', b"{}", b"[]"],
        "ab_manifest": [manifest, b'{"config":{"Version":"12","Data":{"IsApplicationEnabled":false}}}', b"null",
                        b'{"ab_test":{"percent":"x"}}'],
        "http_response": [b"HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello",
                          b"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n",
                          b"HTTP/1.1 304 Not Modified\r\nETag: \"12\"\r\n\r\n",
                          b"HTTP/1.0 500 Internal Server Error\r\n\r\noops"],
        "saved_games": [b'{"stars":12,"money":350.5,"sound":true,"name":"Ann","when":"2026-12-28T07:30:00Z","none":null}',
                        b"null", b"{}", b'{"n":"NaN","i":"Infinity"}'],
        "crosspromo_config": [b'{"xPromo_Inter": [' + promotion(b"a", video) + b"," + promotion(b"b", image) + b"]}",
                              b'{"xPromo_Window": [' + promotion(b"c", video) + b"]}", b"{}", b"null"],
        "data_asset": assets_json,
        "creative_cache_index": [
            b'{"Version": 1, "CachedItems": {"https://cdn.example/a.mp4": {"FileDescriptor": {"Path": '
            b'"xpromo-cache/data/interstitial/mp4/a.mp4", "ETag": "\\"e1\\""}, "ExpirationDate": '
            b'"2026-12-30T10:00:00.0000000Z", "LastUseTime": "2026-12-28T10:00:00.0000000Z"}}, "JunkFiles": '
            b'["../outside.txt", "/etc/hostname", "xpromo-cache/data/../../outside.txt"]}',
            b'{"Version": 1, "CachedItems": {"u": {"FileDescriptor": null, "ExpirationDate": '
            b'"2001-01-01T00:00:00Z", "LastUseTime": "2001-01-01T00:00:00Z"}}, "JunkFiles": []}',
            b"null", b"{}", b'{"Version": 2}'],
        "ua_data": [
            b'{"appVersion": "1.0", "widget_0": {"Label": "Speed", "Min": 0, "Max": 10, "Value": 7.5, '
            b'"WholeNumbers": false}, "widget_1": {"Label": "On", "Value": true}, "widget_2": {"Label": "Name", '
            b'"Value": "Ann"}, "widget_3": {"Value": 12}, "widget_4": {"Value": 0.25}, "widget_5": {"Options": '
            b'["a", "b"], "Value": 1}, "widget_8": {"Value": {"r": 1, "g": 0.5, "b": 0, "a": 1}}, '
            b'"widget_9": {"Value": {"x": 1, "y": 2}}}',
            b'{"appVersion": "0.9", "widget_0": {"Value": 3}}', b'{"widget_3": {"Value": 3.9e19}}',
            b'{"widget_0": {"Value": null}}', b"[]", b"{}", b""],
        "video_file": [b"BDVF\x02\x00\x01\x00\x0a\x00\x02\x00\x00\x00" + bytes(range(12)),
                       b"BDVF\x01\x00\x01\x00\x1e\x00\x01\x00\x00\x00\xff\x00\x80", b"BDVF", b""],
        "html_color": [b"#fff", b"#FF8000", b"#11223344", b"red", b"LightBlue", b"grey", b"#12", b"#ggg", b""],
        "devtools_settings": [RESOURCES.joinpath(name + ".json").read_bytes() for name in
                              ("ColorSchemeManager", "ColorSchemeStorage", "DevMenuSettings", "StaticCameraPresetsStorage")]
        + [b'{"$type": "ColorSchemeManager", "colorSchemes": [{"displayName": "s", "activePreset": -3, "targets": '
           b'[{"displayName": "t", "type": 1, "materialSet": {"adapters": [{"material": "../../x", "shaderParams": '
           b'["_Color"]}], "displayParams": ["a"]}}], "presets": [{"colorKeys": ["k"], "colorVals": []}]}]}',
           b'{"$type": "StaticCameraPresetsStorage", "cameraPresets": [{"cameraSize": -1e39, "isOrthographic": true}]}',
           b'{"$type": "ColorSchemeStorage", "schemes": [{"schemeId": 2147483647, "colorSchemes": [{"Colors": []}]}]}',
           b"{}", b"[]", b""],
        "webview_message": [b"mraid://close", b"mraid://open?url=market%3A%2F%2Fdetails&id=a.b", b"close", b"open?",
                            b"://close", b"a://b://c?x=1&&=2&y&z==3", b"?&=", b""],
        "feedback_validator": [b"ab cd", b"ab  cd", b"!a", b" a", b"a ", b"", b" ab ", b"a  b c", b"a   b  c",
                               b"Latte-art_2 rocks", b"a\xc2\xa0\xe3\x80\x80b", b"\t\n x\x0b\x0c", b"a" * 1001,
                               b"caf\xc3\xa9 \xf0\x9f\x98\x80", b"\xff\xfe"],
    }


JSON_TOKENS = ["{", "}", "[", "]", ":", ",", '"', "true", "false", "null", "-0", "1e308", "0.1", "\\u0000",
               "\\ud800", '\\"', "\\\\"]


def json_keys(texts):
    """Every member name the given JSON texts use, as quoted tokens."""
    keys = set()
    for text in texts:
        keys.update(re.findall(rb'"([A-Za-z_$][A-Za-z0-9_$]{0,40})"\s*:', text))
    return sorted(k.decode() for k in keys)


def dictionary_entry(token):
    """libFuzzer's quoted form of a token given as its literal text."""
    escaped = ""
    for byte in token.encode():
        if byte in (0x22, 0x5C):
            escaped += "\\" + chr(byte)
        elif 0x20 <= byte < 0x7F:
            escaped += chr(byte)
        else:
            escaped += f"\\x{byte:02X}"
    return '"' + escaped + '"'


def dictionaries(corpora):
    record = (ROOT / "game" / "levels" / "AdvertisingAbTestData.h").read_text()
    record_members = sorted(set(re.findall(r"^\s+[\w:<>, ]+?\s(\w+) = ", record, re.M)))
    json_targets = ["json_compact", "serialized_value", "data_source", "persistent_storage", "level_table",
                    "remote_config", "ab_manifest", "saved_games", "crosspromo_config", "data_asset", "guid_map",
                    "creative_cache_index", "ua_data", "devtools_settings"]
    made = {target: JSON_TOKENS + json_keys(corpora[target]) for target in json_targets}
    made["remote_config"] += record_members
    made["serialized_value"] += ["System.Int32", "System.String", "System.Double", "System.Boolean", "System.Int64",
                                 "System.Object", "System.Char", "System.Single", "System.UInt64"]
    made["http_response"] = ["HTTP/1.1 ", "HTTP/1.0 ", " 200 OK", "\r\n", "\r\n\r\n", "Content-Length: ",
                             "Transfer-Encoding: chunked", "Connection: close", "ETag: ", "0\r\n\r\n",
                             "Content-Type: application/json", "Location: "]
    made["deep_link"] = ["://", "/", "?", "&", "=", "\n", "myapp", "host", "id"]
    made["webview_message"] = ["://", "?", "&", "=", "close", "open", "mraid", "%20"]
    made["version"] = [".", "+", "-", " ", "0", "2147483647", "2147483648"]
    made["csv"] = [",", '"', '","', '""', "\n", "\r", "[@comment]"]
    made["feedback_validator"] = [" ", "  ", "-", "_", "a", "Z", "9", "!", "\t", "\n", "\u00a0", "\u3000", "\u2028",
                                  "\U0001f600"]
    made["html_color"] = ["#", "a", "f", "F", "0", "9", "red", "gray", "grey", "blue", "light"]
    made["player_prefs"] = ["E+", "E-", "NaN", "Infinity", "-", ".", "9223372036854775807", "[", "]", ","]
    return made


def main():
    corpora = seeds()
    for target, inputs in corpora.items():
        folder = CORPUS / target
        shutil.rmtree(folder, ignore_errors=True)
        folder.mkdir(parents=True)
        for index, data in enumerate(inputs):
            (folder / f"seed-{index:03d}").write_bytes(data)
        print(f"{target}: {len(inputs)} seeds")
    folder = ROOT / "fuzz" / "dictionaries"
    shutil.rmtree(folder, ignore_errors=True)
    folder.mkdir(parents=True)
    for target, tokens in dictionaries(corpora).items():
        lines = [dictionary_entry(token) for token in tokens]
        (folder / f"{target}.dict").write_text("\n".join(dict.fromkeys(lines)) + "\n")


if __name__ == "__main__":
    main()
